/*
 * Runs the classic play screen: it switches between normal, win and lose content, animates the
 * notification bubble and passes skip, hint and level changes on to the GameController. A loss
 * flashes a cross and resets the level before the flash has ended. A win shows its own content,
 * and the end of the badge then counts the level and moves on to the next one. Opening puts the
 * bubble and the content back to their starting state.
 */
#include "screens/GameplayBox.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/SoundManager.h"
#include "gameplay/DataManager.h"
#include "gameplay/DrawDomain.h"
#include "gameplay/GameController.h"
#include "gameplay/TrackingController.h"
#include "screens/RewardedAds.h"

#include "services/analytics/MParameter.h"
#include "services/analytics/TrackingManager.h"

namespace Ostrel::Box {
namespace {

using Engine::Ease;
using Manager::DataManager;
using Manager::GameController;
namespace Motion = Engine::Motion;

constexpr float kFlashHalf = 0.25f;
// Falls inside the second 0.25 s pass of the flash, which runs from 0.25 s to 0.5 s, so the level
// is reset before LoseContent is hidden.
constexpr float kResetAt = 0.35f;
constexpr float kBubbleTime = 0.3f;
constexpr float kBubbleHold = 2.0f;

void SetOn(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

void GameplayBox::OnAwake() {
    FeatureBox::OnAwake();
    IDrawScreen::SetClassic(this);
}

void GameplayBox::OnOpen() {
    FeatureBox::OnOpen();
    if (auto* sound = Vantix::SoundManager::Instance()) sound->PlayMusic("InGameMusic");
    Setup();
    // OpenNotification only animates toward scale 1, so the bubble has to be put at zero here for
    // its growth to be seen.
    if (Engine::Transform* bubble = notification.Get()) bubble->SetLocalScale(Engine::Vector3::Zero());
    notifying = false;
    SetOn(WinContent, false);
    SetOn(NormalContent, true);
    SetOn(LoseContent, false);
}

void GameplayBox::OnClose() {
    FeatureBox::OnClose();
    // The bubble's completion calls back into this box, so the tween is stopped with the screen;
    // OnOpen clears notifying for the next use.
    notiTween.Kill();
}

// Levels count from zero in the data and from one on screen: level 0 is shown as "Level 1".
void GameplayBox::Setup(int level) {
    if (Engine::Label* label = levelText.Get()) label->SetText("Level " + std::to_string(level + 1));
}

void GameplayBox::Setup() {
    Setup(DataManager::Get_CurrentLevel());
}

void GameplayBox::WinGame() {
    SetOn(NormalContent, false);
    SetOn(WinContent, true);
    if (GameController* controller = GameController::Instance()) controller->WinConfetti();
}

// The flash also carries the reset: the cross goes through two passes of 0.25 s,
// ResetLevelCallback runs at 0.35 s, and OnWrongDone hides the content on completion at 0.5 s. The
// cross image is needed for all of it, as the method returns early without one.
void GameplayBox::LoseGame() {
    Engine::Image* cross = xImage.Get();
    if (!cross) return;
    // Alpha goes to zero before the content is shown, so the cross does not appear at full
    // strength before the tween takes over.
    cross->color = Engine::Color(1, 1, 1, 0);
    SetOn(LoseContent, true);
    // An unfinished flash is stopped first, so that two sequences never drive the same alpha.
    loseFlash_.Kill();
    loseFlash_ = Motion::NewSequence(this);
    loseFlash_.Ease(Ease::Linear);
    loseFlash_.Append(
        Motion::Value<float>(cross, 0.0f, 1.0f, kFlashHalf, [cross](float a) { cross->color.a = a; })
            .Ease(Ease::Linear)
            .Loops(2, Engine::LoopMode::Rewind));
    loseFlash_.InsertCallback(kResetAt, [this] { ResetLevelCallback(); });
    loseFlash_.OnComplete([this] { OnWrongDone(); });
}

void GameplayBox::ResetLevelCallback() {
    if (GameController* controller = GameController::Instance()) {
        controller->ResetLevelWhenLose();
        controller->LoseHandle();
    }
}

void GameplayBox::OnWrongDone() {
    SetOn(LoseContent, false);
}

void GameplayBox::ResetDrawField() {
    if (Core::DrawDomain* field = drawField.Get()) field->ResetDrawField();
}

void GameplayBox::SetInteractable(bool) {}

void GameplayBox::SetBoosterEffect(bool active) {
    SetOn(skipButtonGlow, active);
    SetOn(hintButtonGlow, active);
}

// Grows the bubble over 0.3 s, holds it for 2 s, then lets CloseNotification shrink it. Requests
// made while notifying is true are ignored, so they do not restart the hold.
void GameplayBox::OpenNotification() {
    if (notifying) return;
    Engine::Transform* bubble = notification.Get();
    if (!bubble) return;
    // Set only once the bubble is found; otherwise a missing bubble would block later requests.
    notifying = true;
    notiTween.Kill();
    notiTween = Motion::Scale(bubble, 1.0f, kBubbleTime).Ease(Ease::OutBack).EndDelay(kBubbleHold);
    notiTween.OnComplete([this] { CloseNotification(); });
}

void GameplayBox::CloseNotification() {
    if (!notifying) return;
    // Cleared before the shrink starts, so a new request can kill the shrink and grow the bubble
    // again.
    notifying = false;
    notiTween.Kill();
    if (Engine::Transform* bubble = notification.Get())
        notiTween = Motion::Scale(bubble, 0.0f, kBubbleTime).Ease(Ease::InBack);
}

void GameplayBox::NextLevel() {
    SetOn(NormalContent, true);
    if (GameController* controller = GameController::Instance()) controller->WinHandle();
}

void GameplayBox::SkipByAds() {
    // The box is passed as owner because RewardedAds checks its token before calling back, which
    // keeps the captured this from being used once the box is gone.
    RewardedAds::Show("SkipButton", this, [this](bool completed) { DoSkipByAds(completed); });
}

void GameplayBox::HintByAds() {
    RewardedAds::Show("HintButton", this, [this](bool completed) { DoHintByAds(completed); });
}

// Nothing changes unless the ad was completed. The running notices are stopped before the phase
// becomes Skip.
void GameplayBox::DoSkipByAds(bool completed) {
    if (!completed) return;
    GameController* controller = GameController::Instance();
    if (Core::DrawDomain* field = drawField.Get()) field->StopPenNoti();
    if (controller) {
        controller->StopNoti();
        controller->ChangePhase(OEnum::GamePhase::Skip);
    }
    DataManager::Reset_CountLoseNormal();
    SendBooster("skip");
}

void GameplayBox::DoHintByAds(bool completed) {
    if (!completed) return;
    GameController* controller = GameController::Instance();
    if (Core::DrawDomain* field = drawField.Get()) field->StopPenNoti();
    if (controller) {
        controller->PlayHint();
        controller->StopNoti();
    }
    SendBooster("hint");
}

// The level is sent as the player sees it, one above the stored index: a stored 4 goes out as 5.
void GameplayBox::SendBooster(const char* booster) {
    Tavoro::TrackingManager::AnalyticsEventWithParameter(
        Manager::TrackingController::USE_BOOSTER,
        {{"mode", "classic"}, {"level", DataManager::Get_CurrentLevel() + 1}, {"booster", booster}});
}

void GameplayBox::OnBadgeEnd() {
    SetOn(WinContent, false);
    // The collection book's reveal of a special level's card joins here with the book screen.
    DataManager::Plus_PassLevel(1);
    if (GameController* controller = GameController::Instance()) controller->DisableLevel();
    OpenEndOfLevel();
}

void GameplayBox::OpenEndOfLevel() {
    // Until the end-of-level screen exists, do at once what it does when it opens and when its
    // Next button is pressed, so a win goes on to the next level.
    if (GameController* controller = GameController::Instance()) controller->NextLevel();
    // This is the box's own NextLevel: it brings back the normal content that WinGame hid and
    // calls WinHandle.
    NextLevel();
}

// The level starts zooming out along with the closing animation, while the box itself closes only
// in OnCloseAnimationDone.
void GameplayBox::OnCloseAnimationStart() {
    if (GameController* controller = GameController::Instance()) controller->LevelZoomOut();
}

void GameplayBox::OnCloseAnimationDone() {
    Close();
}

}  // namespace Ostrel::Box
