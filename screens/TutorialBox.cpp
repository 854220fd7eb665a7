/*
 * Runs the tutorial's screen: it picks the rule text, shows a timed notification bubble and, after
 * a win, offers the way to classic play. OnAwake registers the box with IDrawScreen, and OnOpen
 * hides the bubble again. A win marks the tutorial as played and shows the buttons;
 * StartChallengeButton then hides them and gives scene 3 to the loading screen.
 */
#include "screens/TutorialBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "framework/ScreenManager.h"
#include "framework/SoundManager.h"
#include "gameplay/DataManager.h"
#include "gameplay/TutorialController.h"
#include "gameplay/TutorialDomain.h"
#include "screens/LoadingBox.h"

namespace Ostrel::Box {
namespace {

using Engine::Ease;
namespace Motion = Engine::Motion;

constexpr float kBubbleTime = 0.3f;
constexpr float kBubbleHold = 2.0f;
constexpr int kClassicScene = 3;
constexpr float kLoadingTime = 1.0f;

}  // namespace

void TutorialBox::OnAwake() {
    FeatureBox::OnAwake();
    IDrawScreen::SetTutorial(this);
}

void TutorialBox::OnOpen() {
    FeatureBox::OnOpen();
    if (Engine::Transform* bubble = notification.Get()) bubble->SetLocalScale(Engine::Vector3::Zero());
    notifying = false;
    if (auto* sound = Vantix::SoundManager::Instance()) sound->PlayMusic("InGameMusic");
    // The resume rule needs a draw field with newGameplay set; a missing field gives the no-lift
    // rule.
    if (Engine::Label* label = document.Get())
        label->SetText(drawField && drawField->newGameplay ? kRuleResume : kRuleNoLift);
}

void TutorialBox::OnClose() {
    FeatureBox::OnClose();
    if (notiTween.IsAlive()) notiTween.Kill();
}

void TutorialBox::WinGame() {
    Manager::DataManager::Set_PlayTutorialYet(true);
    if (Engine::GameObject* buttons = BtnContainer.Get()) buttons->SetActive(true);
    if (Manager::TutorialController* controller = Manager::TutorialController::Instance())
        controller->WinConfetti();
}

void TutorialBox::ResetDrawField() {
    if (Core::TutorialDomain* field = drawField.Get()) field->ResetDrawField();
}

void TutorialBox::OpenNotification() {
    // Requests during the growth and the 2 s hold are dropped, so they do not lengthen the hold.
    if (notifying) return;
    Engine::Transform* bubble = notification.Get();
    if (!bubble) return;
    notifying = true;
    if (notiTween.IsAlive()) notiTween.Kill();
    // The callback holds a Ref and not this, so a box destroyed before the hold ends is noticed
    // and skipped.
    Engine::Ref<TutorialBox> self = this;
    notiTween = Motion::Scale(bubble, 1.0f, kBubbleTime).Ease(Ease::OutBack).EndDelay(kBubbleHold);
    notiTween.OnComplete([self] {
        if (TutorialBox* box = self.Get()) box->CloseNotification();
    });
}

void TutorialBox::CloseNotification() {
    if (!notifying) return;
    // Cleared before shrinking, so a new request may interrupt the shrink and grow the bubble
    // again.
    notifying = false;
    if (notiTween.IsAlive()) notiTween.Kill();
    if (Engine::Transform* bubble = notification.Get())
        notiTween = Motion::Scale(bubble, 0.0f, kBubbleTime).Ease(Ease::InBack);
}

void TutorialBox::StartChallengeButton() {
    if (Engine::GameObject* buttons = BtnContainer.Get()) buttons->SetActive(false);
    if (LoadingBox* loading = Vantix::ScreenManager::OpenScreen<LoadingBox>())
        loading->SetupProperties(kClassicScene, kLoadingTime);
}

}  // namespace Ostrel::Box
