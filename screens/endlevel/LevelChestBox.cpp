/*
 * Plays the chest screen as a chain in which each stage starts the next. OnOpenAnimationStart
 * throws the crate in, and OnOpenAnimationDone raises the coins. Their sequence ends in
 * OnRewardShown, which brings in the claim button and title, and that one ends in OnOfferShown,
 * which lifts the block and schedules the decline button. Setup supplies the amount that both the
 * label and the ad bonus are based on. OnClose cuts the chain wherever it stands.
 */
#include "screens/endlevel/LevelChestBox.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/data/DataManager.h"
#include "framework/messages/ThePostman.h"
#include "framework/sound/SoundManager.h"
#include "framework/tweens/TweenHelper.h"
#include "framework/utils/StringUtility.h"
#include "screens/endlevel/EndLevelAds.h"

namespace Ostrel::Box {
namespace {

void Sfx(const char* name) {
    if (Vantix::SoundManager* sound = Vantix::SoundManager::Instance()) sound->PlaySFX(name);
}

}  // namespace

// Gives a default vector when the mark or the root is missing.
Engine::Vector2 LevelChestBox::AnchoredInRoot(const Engine::RectTransform* mark) const {
    const Engine::RectTransform* root = rootRect.Get();
    if (!mark || !root) return {};
    // An overlay canvas draws in screen units, so a world position is already a screen point.
    Engine::Vector3 local = root->InverseTransformPoint(mark->position());
    // The local point is relative to the root, so the root's own offset is added: local (100, -50)
    // with the root at (0, 20) gives (100, -30).
    Engine::Vector2 anchored = root->anchoredPosition();
    return {local.x + anchored.x, local.y + anchored.y};
}

// The crate's two end points are measured once here and reused by every opening.
void LevelChestBox::OnAwake() {
    FeatureBox::OnAwake();
    startValue = AnchoredInRoot(fromRect.Get());
    endValue = AnchoredInRoot(toRect.Get());
}

void LevelChestBox::Setup(int value) {
    rewardValue = value;
    if (Engine::Label* title = rewardTitle.Get()) title->SetText(std::to_string(value));
    // An earlier opening may have ended with the doubled icon showing, so the plain one is
    // restored.
    ShowDoubleReward(false);
}

// The two icons exclude each other: showing one hides the other.
void LevelChestBox::ShowDoubleReward(bool visible) {
    if (Engine::GameObject* x2 = x2RewardIcon.Get()) x2->SetActive(visible);
    if (Engine::Image* icon = rewardIcon.Get()) icon->gameObject()->SetActive(!visible);
}

void LevelChestBox::OnOpenAnimationStart() {
    Sfx("OpenChest");
    if (Engine::RectTransform* crate = crateRect.Get())
        Vantix::Tweening::TweenHelper::TweenRectJump(crate, startValue, endValue, 500, 1.25f,
                                                     Engine::Ease::OutBounce);
}

void LevelChestBox::OnOpenAnimationDone() {
    Sfx("LevelChest");
    for (auto& fx : particles)
        if (Engine::GameObject* go = fx.Get()) go->SetActive(true);
    // A sequence left from an earlier run is dropped first, so its completion cannot start the
    // claim stage a second time.
    rewardSeq.Kill();
    rewardSeq = Engine::Motion::NewSequence(this);
    rewardSeq.Ease(Engine::Ease::Linear);
    if (Engine::Transform* group = rewardTransform.Get())
        rewardSeq.Join(Engine::Motion::Scale(group, 1.0f, 1.0f).Ease(Engine::Ease::OutBack));
    if (Engine::RectTransform* rect = rewardRect.Get()) {
        // The easing function takes its own copy of the curve and does not depend on the member
        // while the tween runs.
        Engine::AnimationCurve rise = curve;
        rewardSeq.Join(Engine::Motion::Tween(Engine::UITweens::AnchoredPosition(rect, {0, 400}, 1.0f))
                           .Ease([rise](float t) { return rise.Evaluate(t); }));
    }
    rewardSeq.OnComplete([this] { OnRewardShown(); });
}

void LevelChestBox::OnRewardShown() {
    claimSeq.Kill();
    claimSeq = Engine::Motion::NewSequence(this);
    claimSeq.Ease(Engine::Ease::Linear);
    if (Vantix::Tools::UI::SimpleButton* claim = claimButton.Get())
        claimSeq.Join(Engine::Motion::Scale(claim->transform(), 1.0f, 0.3f).Ease(Engine::Ease::OutBack));
    if (Engine::Transform* title = congratulation.Get())
        claimSeq.Join(Engine::Motion::Scale(title, 1.0f, 0.3f).Ease(Engine::Ease::OutBack));
    claimSeq.OnComplete([this] { OnOfferShown(); });
}

void LevelChestBox::OnOfferShown() {
    if (Vantix::Tools::UI::SimpleButton* claim = claimButton.Get()) claim->PlaySpecialEffect();
    // The decline button comes a second after the offer. The call is delayed, so OnClose has to
    // cancel it.
    Invoke("EnableNoThanks", 1.0f, [this] { EnableNoThanks(); });
    if (Engine::GameObject* b = block.Get()) b->SetActive(false);
}

void LevelChestBox::EnableNoThanks() {
    Engine::Transform* button = nothanksButton.Get();
    if (!button) return;
    button->gameObject()->SetActive(true);
    noThanksTween =
        Engine::Motion::Scale(button, 1.0f, 0.3f).From(Engine::Vector3::Zero()).Ease(Engine::Ease::OutBack);
}

void LevelChestBox::DoubleRewardByAds() {
    // Sent before the ad is requested, so the end-of-level chest is reset whatever the ad's
    // outcome.
    Vantix::GlobalHandle::ThePostman::Execute("Next Level Chest");
    EndLevelAds::Rewarded("DoubleReward", this, [this](bool completed) { DoDoubleReward(completed); });
}

// Without a completed ad the screen just closes, and the player keeps the coins already paid.
void LevelChestBox::DoDoubleReward(bool completed) {
    if (!completed) {
        Close();
        return;
    }
    if (Engine::GameObject* b = block.Get()) b->SetActive(true);
    // The drawn coins were paid when the chest opened; twice more makes three times in all.
    const int doubled = rewardValue << 1;
    // Paid before the animation, so the coins do not depend on it finishing. For a draw of 50 this
    // adds 100, 150 in all, and the label then shows 100.
    Vantix::DataManager::Earn_Money(doubled);
    Engine::RectTransform* rect = rewardRect.Get();
    // The last step of the animation below is what closes the screen; with nothing to animate, it
    // is closed here.
    if (!rect) {
        Close();
        return;
    }
    Engine::GameObject* go = rect->gameObject();
    // The group shrinks to nothing first, so the label and icon change while it cannot be seen,
    // and then it grows back.
    Engine::Anim::NewSequence(this)
        .Append(Engine::Anim::Scale(go, Engine::Vector3::Zero(), 0.25f))
        .AppendCallback([this, doubled] {
            if (Engine::Label* title = rewardTitle.Get())
                title->SetText(StringUtility::StandardNumber(doubled));
            ShowDoubleReward(true);
            Sfx("DoubleReward");
        })
        .Append(Engine::Anim::Scale(go, Engine::Vector3::One(), 0.35f).SetEase(Engine::Ease::OutBack))
        .AppendDelay(1.5f)
        .AppendCallback([this] {
            // No member holds this sequence, so OnClose does not kill it; the check avoids closing
            // a screen that was already closed during the delay.
            if (gameObject()->activeSelf()) Close();
        });
}

// Sends the same reset as the claim button, but pays nothing and does not close the screen itself.
void LevelChestBox::NoThanks() {
    Vantix::GlobalHandle::ThePostman::Execute("Next Level Chest");
}

void LevelChestBox::OnClose() {
    FeatureBox::OnClose();
    for (auto& fx : particles)
        if (Engine::GameObject* go = fx.Get()) go->SetActive(false);
    noThanksTween.Kill();
    claimSeq.Kill();
    rewardSeq.Kill();
    // Drops a pending EnableNoThanks, which would otherwise switch the button on after closing.
    // The button is then hidden so that the next opening delays it again.
    CancelInvoke();
    if (Engine::Transform* button = nothanksButton.Get()) button->gameObject()->SetActive(false);
}

}  // namespace Ostrel::Box
