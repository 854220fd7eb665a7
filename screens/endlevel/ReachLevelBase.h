#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class Label;
class Slider;
class Transform;
}  // namespace Engine

namespace Ostrel::Data {
class ItemShopData;
class ReachLevelSO;
}  // namespace Ostrel::Data

namespace Ostrel::UI {

// An unlock track on the end-of-level screen: passed classic levels move it towards its next
// step, and a reached step grants a catalogue item. The end-of-level screen drives it through
// these operations; the base does nothing.
class ReachLevelBase : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> thisTransform;
    Engine::Ref<Engine::Slider> slider;
    std::shared_ptr<const Data::ReachLevelSO> reachLevelData;
    std::shared_ptr<const Data::ItemShopData> shopData;
    Engine::Ref<Engine::Label> progressText;
    Engine::Ref<Engine::Label> targetText;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Transform> rewardTransform;
    float minProgress = 0.05f;
    float maxProgress = 0.95f;
    int currentLevel = 0;
    int dataIndex = 0;
    bool done = false;

    virtual void Progress(float duration) { (void)duration; }
    virtual void OnOpen() {}
    virtual void Reward() {}
    virtual void NextSetup() {}
    bool Done() const { return done; }

    // The levels-left text: "Complete n more levels", "Complete 1 more level", "Complete!" at 0,
    // nothing below.
    static std::string TargetText(int left);
    void SetText(int left);
};

}  // namespace Ostrel::UI
