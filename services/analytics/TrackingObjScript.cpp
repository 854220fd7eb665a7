/*
 * Loads the setting asset once, when the object awakes, and hands its flags to
 * TrackingManager::Init; events sent earlier meet whatever switches were set before, which start
 * as off.
 */
#include "services/analytics/TrackingObjScript.h"

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "services/analytics/TrackingManager.h"
#include "services/analytics/TrackingSetting.h"

namespace Tavoro {

void TrackingObjScript::Awake() {
    Engine::Debug::Log("TrackingObjScript Awake");
    auto setting = Engine::Resources::LoadAsset<TrackingSetting>(TrackingSetting::ResourcePath);
    // The missing asset still leads to an Init call, so switches left on by an earlier call are
    // turned off.
    if (setting)
        TrackingManager::Init(setting->EnableAppsFlyer, setting->EnableEngineAnalytics,
                              setting->EnableFirebase);
    else
        TrackingManager::Init(false, false, false);
}

}  // namespace Tavoro
