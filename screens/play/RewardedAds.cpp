/*
 * Passes a rewarded-ad request to the ad manager and wraps the reward handler with its owner's
 * token, so a late answer does not call into a screen that is gone.
 */
#include "screens/play/RewardedAds.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "services/ads/AdManager.h"

namespace Ostrel::Box {

void RewardedAds::Show(const std::string& placement, const Engine::Object* owner,
                       std::function<void(bool)> onReward) {
    if (!owner || !onReward) return;
    Tavoro::AdManager* ads = Tavoro::AdManager::Instance();
    if (!ads) {
        Engine::Debug::LogWarning(
            Engine::Format("RewardedAds: no ad facade; '{0}' shows nothing", placement));
        return;
    }
    ads->ShowRewardedVideoAd(placement,
                             [token = owner->Token(), onReward = std::move(onReward)](bool completed) {
                                 // The token is read when the ad answers, not when it is
                                 // requested; completed is handed on unchanged.
                                 if (token && token->load(std::memory_order_acquire)) onReward(completed);
                             });
}

}  // namespace Ostrel::Box
