#pragma once

#include <functional>
#include <string>

namespace Engine {
class Object;
}

namespace Ostrel::Box {

// The play screens' rewarded ads: the reward handler is called with true once the reward is
// earned, and not at all when no ad is ready. A handler whose owner (the screen) is gone by
// then is dropped.
class RewardedAds {
public:
    static void Show(const std::string& placement, const Engine::Object* owner,
                     std::function<void(bool)> onReward);
};

}  // namespace Ostrel::Box
