#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Object;
}

namespace Ostrel::Box {

// The end-of-level screens' calls into the ad facade. Tests put a scripted answer in its place;
// World::Reset restores the facade.
class EndLevelAds {
public:
    virtual ~EndLevelAds() = default;

    // An interstitial with no completion callback; its pacing is the facade's.
    virtual void ShowInterstitial(const std::string& placement);
    // onReward hears true once the reward is earned, false when the ad ends without it, and
    // nothing when no ad is ready.
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> onReward);

    // A reward whose owner (the screen) is gone by the time it arrives is dropped.
    static void Rewarded(const std::string& placement, const Engine::Object* owner,
                         std::function<void(bool)> onReward);
    static void Interstitial(const std::string& placement);

    static void Set(std::unique_ptr<EndLevelAds> ads);
};

}  // namespace Ostrel::Box
