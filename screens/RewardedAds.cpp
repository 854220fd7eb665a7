#include "screens/RewardedAds.h"

#include "engine/core/Object.h"
#include "engine/device/Log.h"

#if __has_include("services/ads/AdManager.h")
#include "services/ads/AdManager.h"
#define OSTREL_HAS_ADS 1
#endif

namespace Ostrel::Box {

void RewardedAds::Show(const std::string& placement, const Engine::Object* owner,
                       std::function<void(bool)> onReward) {
    if (!owner || !onReward) return;
    auto handler = [token = owner->Token(), onReward = std::move(onReward)](bool completed) {
        if (token && token->load(std::memory_order_acquire)) onReward(completed);
    };
#ifdef OSTREL_HAS_ADS
    if (Tavoro::AdManager* ads = Tavoro::AdManager::Instance()) {
        ads->ShowRewardedVideoAd(placement, handler);
        return;
    }
    Engine::Debug::LogWarning(Engine::Format("RewardedAds: no ad facade; '{0}' shows nothing", placement));
#else
    // Until the ad facade is in the tree the reward is granted as if the ad had been watched.
    Engine::Debug::Log(Engine::Format("RewardedAds: no ad facade yet; '{0}' rewarded at once", placement));
    handler(true);
#endif
}

}  // namespace Ostrel::Box
