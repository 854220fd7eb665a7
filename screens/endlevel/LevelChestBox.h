#pragma once

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/base/Vector2.h"
#include "engine/core/Ref.h"
#include "engine/tween/Anim.h"
#include "engine/tween/Motion.h"
#include "framework/boxes/FeatureBox.h"

namespace Engine {
class GameObject;
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Vantix::Tools::UI {
class SimpleButton;
}

namespace Ostrel::Box {

// The chest screen: the crate jumps in, the coins rise out of it, and the player may watch an ad
// for twice the coins more or decline. The coins drawn were paid when the chest opened.
class LevelChestBox : public Vantix::Features::FeatureBox<LevelChestBox> {
public:
    Engine::Ref<Engine::Label> rewardTitle;
    Engine::Ref<Engine::Transform> nothanksButton;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> claimButton;
    Engine::Ref<Engine::Transform> congratulation;
    Engine::Ref<Engine::GameObject> block;
    Engine::Ref<Engine::Transform> rewardTransform;
    Engine::Ref<Engine::RectTransform> rewardRect;
    Engine::Ref<Engine::RectTransform> crateRect;
    Engine::Ref<Engine::RectTransform> fromRect;
    Engine::Ref<Engine::RectTransform> toRect;
    Engine::Ref<Engine::RectTransform> rootRect;
    std::vector<Engine::Ref<Engine::GameObject>> particles;
    Engine::AnimationCurve curve;
    Engine::Ref<Engine::Image> rewardIcon;
    Engine::Ref<Engine::GameObject> x2RewardIcon;
    int rewardValue = 0;
    Engine::Motion::Tween noThanksTween;
    Engine::Motion::Sequence claimSeq;
    Engine::Motion::Sequence rewardSeq;
    Engine::Vector2 startValue;
    Engine::Vector2 endValue;

    void OnAwake() override;
    void OnClose() override;

    void Setup(int rewardValue);
    void ShowDoubleReward(bool visible);
    void OnOpenAnimationStart();
    void OnOpenAnimationDone();
    // The claim button: the end-of-level chest is reset, then a rewarded ad for twice the coins.
    void DoubleRewardByAds();
    void DoDoubleReward(bool completed);
    void NoThanks();
    void EnableNoThanks();

    // A mark's anchored position in the root's space.
    Engine::Vector2 AnchoredInRoot(const Engine::RectTransform* mark) const;

private:
    void OnRewardShown();
    void OnOfferShown();
};

}  // namespace Ostrel::Box
