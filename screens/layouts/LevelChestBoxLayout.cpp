/*
 * Builds the chest reward screen: a crate that jumps in, a reward group that starts hidden, a
 * claim button that doubles the reward for an ad, and a "No thanks" button. Build creates the
 * elements and stores references to them in the LevelChestBox, whose own methods run the sequence.
 * The panel drives the timing: its start calls ResetForOpening and then OnOpenAnimationStart, and
 * after a plain delay its completion calls OnOpenAnimationDone.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/boxes/FeatureBox.h"
#include "framework/boxes/UIPanelAnimation.h"
#include "framework/buttons/SimpleButton.h"
#include "screens/endlevel/LevelChestBox.h"
#include "screens/layouts/EndLevelKit.h"
#include "screens/layouts/EndLevelLayouts.h"

namespace Ostrel::Box::EndLayout {
namespace {

using Engine::Vector2;
using Engine::Vector3;
namespace Panel = Vantix::Tweening::Panel;

// Over the play HUDs and the home screen (10), under the guide (68) and the settings (70).
constexpr int kChestOrder = 60;
// Shared by the crate, its "To" mark and the reward group, so the coins come out of the place
// where the crate lands. Change it here and they all move together.
const Vector2 kCrateLanding{0, -80};

// Makes an element without any graphic that serves as a position in the layout, so a path's end
// points can be read from the tree.
Engine::RectTransform* Mark(const char* name, Engine::Transform* parent, Vector2 at) {
    Engine::GameObject* go = Engine::UI::NewElement(name, parent, {10, 10});
    Engine::UI::Place(go, kCentre, at, {10, 10});
    return Engine::UI::Rect(go);
}

// Every opening starts from the same still picture: the crate below the screen, the coins
// hidden in it, the buttons away, touches held.
void ResetForOpening(LevelChestBox* box) {
    // Each reference is checked by itself, so a missing element skips its own step and the rest is
    // still reset.
    if (auto* b = box->block.Get()) b->SetActive(true);
    if (auto* crate = box->crateRect.Get()) crate->SetAnchoredPosition(box->startValue);
    if (auto* group = box->rewardRect.Get()) {
        group->SetAnchoredPosition(kCrateLanding);
        // Zero scale hides the group while leaving it active, so it can be shown by scaling alone.
        group->SetLocalScale(Vector3::Zero());
    }
    if (auto* claim = box->claimButton.Get()) claim->transform()->SetLocalScale(Vector3::Zero());
    if (auto* title = box->congratulation.Get()) title->SetLocalScale(Vector3::Zero());
    if (auto* no = box->nothanksButton.Get()) no->gameObject()->SetActive(false);
}

Engine::GameObject* Build(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("LevelChestBox", parent);
    auto* box = canvas->gameObject()->AddComponent<LevelChestBox>();
    box->canvas = canvas;
    box->orderInLayer = kChestOrder;

    Cover("Backdrop", canvas->transform(), kDim);
    Engine::GameObject* content = Layer("Content", canvas->transform());
    Engine::Transform* c = content->transform();
    box->rootRect = Engine::UI::Rect(content);

    Engine::Image* rays = Picture("Rays", c, kCentre, {0, 260}, {900, 900}, "rays");
    // Kept inactive from the start and listed in `particles`, through which the box reaches it.
    rays->gameObject()->SetActive(false);
    box->particles.push_back(rays->gameObject());

    Engine::Label* title = Text("Congratulation", c, kTop, {0, -300}, {1000, 150}, "Congratulations!", 96,
                                Engine::FontStyle::Bold, Engine::Color::White());
    box->congratulation = title->transform();

    // The crate is 364 px high, so centred here its top is at -1068, below the lower edge of the
    // 1920 px reference at -960: it is fully out of view.
    box->fromRect = Mark("From", c, {0, -1250});
    box->toRect = Mark("To", c, kCrateLanding);
    Engine::Image* crate = Picture("Crate", c, kCentre, kCrateLanding, {420, 364}, "chest_open");
    box->crateRect = Engine::UI::Rect(crate->gameObject());

    Engine::GameObject* reward = Engine::UI::NewElement("Reward", c, {600, 200});
    Engine::UI::Place(reward, kCentre, kCrateLanding, {600, 200});
    box->rewardTransform = reward->transform();
    box->rewardRect = Engine::UI::Rect(reward);
    box->rewardIcon = Picture("Coin", reward->transform(), kCentre, {-150, 0}, {170, 170}, "coin");
    Engine::Image* doubled =
        Picture("Coins x2", reward->transform(), kCentre, {-150, 0}, {226, 170}, "coins_x2");
    // Shares the single coin's centre, so it can take that icon's place without moving the amount
    // beside it. It starts inactive because the first amount shown is the undoubled one.
    doubled->gameObject()->SetActive(false);
    box->x2RewardIcon = doubled->gameObject();
    Engine::Label* amount = Text("Amount", reward->transform(), kCentre, {90, 0}, {340, 170}, "0", 120,
                                 Engine::FontStyle::Bold, Engine::Color::White());
    amount->alignment = Engine::TextAnchor::MiddleLeft;
    box->rewardTitle = amount;
    box->curve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    auto* claim = Pill("ClaimButton", c, kCentre, {0, -520}, {620, 170}, "x2 Coins", kOrange, 64);
    claim->useEffect = true;
    // Placed inside the button's content, so the badge moves with the pill when it is pressed.
    Picture("AdBadge", claim->_content.Get(), {1, 1}, {-24, -24}, {80, 80}, "ad_play");
    claim->onClick.AddPersistentListener([box] { box->DoubleRewardByAds(); }, box);
    box->claimButton = claim;

    // The pill's colour has zero alpha, which leaves only the words to be seen and makes this
    // choice quieter than the claim button.
    auto* no =
        Pill("NoThanksButton", c, kCentre, {0, -720}, {420, 110}, "No thanks", Engine::Color(1, 1, 1, 0), 48);
    no->onClick.AddPersistentListener(
        [box] {
            // The refusal is handled before the box closes, so NoThanks still runs on an open box.
            box->NoThanks();
            box->Close();
        },
        box);
    no->gameObject()->SetActive(false);
    box->nothanksButton = no->transform();

    // Created after the content and directly under the canvas, so it lies in front of both
    // buttons. ResetForOpening switches it on at the start of each opening.
    box->block = Cover("Block", canvas->transform(), Engine::Color(1, 1, 1, 0))->gameObject();

    auto* panel = canvas->gameObject()->AddComponent<Vantix::Tweening::UIPanelAnimation>();
    // The opening lasts as long as the crate's jump, so the reveal follows its landing.
    auto& wait = panel->Add<Panel::Delay>();
    // This effect moves nothing; it only puts 1.3 s between onStart and onComplete. Keep it in
    // step with the crate's jump, or OnOpenAnimationDone comes too early or too late.
    wait.Duration = 1.3f;
    wait.UseCloseEffect = false;
    panel->onStart.AddPersistentListener(
        [box] {
            // The reset has to come first: run after OnOpenAnimationStart, it would overwrite
            // whatever that call had already put in place.
            ResetForOpening(box);
            box->OnOpenAnimationStart();
        },
        box);
    panel->onComplete.AddPersistentListener([box] { box->OnOpenAnimationDone(); }, box);
    box->hasAnimation = true;
    box->UIAnimation = panel;
    return canvas->gameObject();
}

}  // namespace

void RegisterLevelChestBox() {
    Vantix::Features::RegisterBoxTemplate<LevelChestBox>(&Build);
}

}  // namespace Ostrel::Box::EndLayout
