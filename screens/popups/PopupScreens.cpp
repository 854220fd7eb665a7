#include "screens/popups/PopupScreens.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "gameplay/data/DataManager.h"
#include "screens/layouts/PopupLayouts.h"
#include "screens/popups/DisconnectBox.h"
#include "screens/popups/RateBox.h"
#include "services/connectivity/InternetChecker.h"

namespace Ostrel::Box {

void PopupScreens::Register() {
    PopupLayout::RegisterSettingBox();
    PopupLayout::RegisterRateBox();
    PopupLayout::RegisterDisconnectBox();
    Manager::DataManager::SetRatePromptOpener([] {
        // A next level built while the prompt is still up (a skip behind it) asks again; one
        // prompt is enough.
        if (RateBox::Shown()) return;
        Vantix::Features::FeatureBox<RateBox>::Create();
    });
    InternetChecker::SetDisconnectScreenOpener([] {
        if (Engine::World::Get().FindObjectOfType<DisconnectBox>()) return;
        Vantix::Features::FeatureBox<DisconnectBox>::Create();
    });
}

}  // namespace Ostrel::Box
