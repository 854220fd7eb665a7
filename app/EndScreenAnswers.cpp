/*
 * Finds the button a player would press on whichever end-of-level screen is up and taps it through
 * the input queue. PressReady gathers candidate buttons in a fixed order, then PressIfReady checks
 * each with ReadyAt and taps the first that passes through Press, so one call makes at most one
 * tap. Nothing is kept between calls, so working through several screens in a row takes a call for
 * each.
 */
#include "app/EndScreenAnswers.h"

#include <vector>

#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/buttons/SimpleButton.h"
#include "screens/endlevel/EndChallengeBox.h"
#include "screens/endlevel/EndgameBox.h"
#include "screens/endlevel/LevelChestBox.h"
#include "screens/endlevel/LevelSkinBox.h"
#include "screens/home/HomeBox.h"
#include "screens/popups/RateBox.h"
#include "services/ads/AdManager.h"

namespace Ostrel::App {
namespace {

using Engine::Vector2;

constexpr int kFinger = Engine::Input::kMousePointer;

// Null stands both for a screen that does not exist and for one that exists but is inactive.
template <typename Box>
Box* Shown() {
    Box* box = Vantix::ScreenManager::GetScreen<Box>();
    return box && box->gameObject()->activeInHierarchy() ? box : nullptr;
}

// The centre of a button that nothing covers, once it has grown in.
bool ReadyAt(Engine::Transform* button, Vector2& at) {
    // The scale includes the parents' scale, so a button growing in is turned away at 0.3 and
    // accepted from 0.5 on.
    if (!button || !button->gameObject()->activeInHierarchy() || button->lossyScale().x < 0.5f) return false;
    Engine::Canvas::UpdateAllLayouts();
    Engine::Vector3 corners[4];
    // The cast is unchecked: a button passed in must have a RectTransform.
    static_cast<Engine::RectTransform*>(button)->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal, so (100, 200) and (300, 260) give the centre (200, 230).
    at = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // The topmost hit may be a label or icon under the button, so the test is on ancestry and not
    // on the button itself.
    Engine::Graphic* top = Engine::EventSystem::Raycast(at);
    return top && top->transform()->IsChildOf(button);
}

// Down and Up are each followed by a frame, so the press is handled before the release; a tap
// costs two steps of `delta`.
void Press(Vector2 at, float delta) {
    Engine::Input::QueuePointer(kFinger, at, Engine::PointerPhase::Down);
    Engine::FrameLoop::Step(delta);
    Engine::Input::QueuePointer(kFinger, at, Engine::PointerPhase::Up);
    Engine::FrameLoop::Step(delta);
}

}  // namespace

bool EndScreenAnswers::PressIfReady(Engine::Transform* button, float delta) {
    Vector2 at;
    if (!ReadyAt(button, at)) return false;
    Press(at, delta);
    return true;
}

bool EndScreenAnswers::PressReady(float delta, bool takeAdOffers) {
    std::vector<Engine::Transform*> answers;
    // The rate prompt comes up over whatever the next level brings.
    if (auto* rate = Box::RateBox::Shown()) answers.push_back(rate->transform()->Find("Card/CloseButton"));
    if (auto* skin = Shown<Box::LevelSkinBox>())
        answers.push_back(skin->transform()->Find("Content/UseButton"));
    if (auto* chest = Shown<Box::LevelChestBox>()) {
        // While the double reward's ad is coming up, the chest waits for it.
        Tavoro::AdManager* ads = Tavoro::AdManager::HasInstance() ? Tavoro::AdManager::Instance() : nullptr;
        bool adComing = ads && ads->IsShowingRewared;
        // Claim goes in ahead of No thanks, which stays in the list as the fallback while Claim is
        // covered or still growing.
        if (takeAdOffers && !adComing && ads && ads->IsRewardedReady())
            if (auto* claim = chest->claimButton.Get()) answers.push_back(claim->transform());
        if (!adComing) answers.push_back(chest->nothanksButton.Get());
    }
    if (auto* end = Shown<Box::EndgameBox>())
        if (auto* next = end->nextButton.Get()) answers.push_back(next->transform());
    if (auto* end = Shown<Box::EndChallengeBox>())
        if (auto* next = end->nextButton.Get()) answers.push_back(next->transform());
    if (auto* home = Shown<Box::HomeBox>())
        if (auto* play = home->playButton.Get()) answers.push_back(play->transform());
    // Null entries are harmless because ReadyAt rejects them. The loop ends at the first tap: its
    // frames may have changed the screens the other pointers came from.
    for (Engine::Transform* button : answers)
        if (PressIfReady(button, delta)) return true;
    return false;
}

}  // namespace Ostrel::App
