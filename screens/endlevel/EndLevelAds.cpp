/*
 * Passes the end screens' ad requests to the ad manager through one replaceable object. The static
 * calls go through Get, which creates the default object when none is set; without an ad manager a
 * request does nothing and no callback runs.
 */
#include "screens/endlevel/EndLevelAds.h"

#include <atomic>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "services/ads/AdManager.h"

namespace Ostrel::Box {
namespace {

std::unique_ptr<EndLevelAds>& Current() {
    // The initialiser runs once, so the reset hook is added only once. It leaves the pointer null
    // for Get to fill.
    static std::unique_ptr<EndLevelAds> ads = [] {
        Engine::World::AddResetHook([] { Current().reset(); });
        return std::unique_ptr<EndLevelAds>();
    }();
    return ads;
}

EndLevelAds& Get() {
    auto& ads = Current();
    if (!ads) ads = std::make_unique<EndLevelAds>();
    return *ads;
}

}  // namespace

void EndLevelAds::ShowInterstitial(const std::string& placement) {
    if (Tavoro::AdManager* ads = Tavoro::AdManager::Instance()) ads->ShowInterstitialAd(placement);
}

void EndLevelAds::ShowRewarded(const std::string& placement, std::function<void(bool)> onReward) {
    if (Tavoro::AdManager* ads = Tavoro::AdManager::Instance())
        ads->ShowRewardedVideoAd(placement, std::move(onReward));
}

void EndLevelAds::Rewarded(const std::string& placement, const Engine::Object* owner,
                           std::function<void(bool)> onReward) {
    if (!owner || !onReward) return;
    Get().ShowRewarded(placement, [token = owner->Token(), onReward = std::move(onReward)](bool completed) {
        // The callback holds the owner's token, not the owner, so it can check without touching a
        // destroyed screen.
        if (token && token->load(std::memory_order_acquire)) onReward(completed);
    });
}

void EndLevelAds::Interstitial(const std::string& placement) {
    Get().ShowInterstitial(placement);
}

void EndLevelAds::Set(std::unique_ptr<EndLevelAds> ads) {
    Current() = std::move(ads);
}

}  // namespace Ostrel::Box
