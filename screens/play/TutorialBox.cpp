/*
 * Drives the tutorial HUD from opening to the move into the next scene. Opening hides the tip
 * bubble, starts the music and picks the rule text; winning stores the progress and reveals the
 * button, which opens the loading screen. The target scene is one value shared by the whole
 * process, so SetNextScene has to run before the button is pressed.
 */
#include "screens/play/TutorialBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/controllers/TutorialController.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/domains/TutorialDomain.h"
#include "screens/loading/LoadingBox.h"
#include "screens/play/PlayHud.h"

namespace Ostrel::Box {
namespace {

constexpr int kClassicScene = 3;
constexpr float kLoadingTime = 1.0f;

// The int is allocated once and never freed, so the reset hook can write to it whenever it runs.
// The static initialiser also keeps the hook from being added twice.
int& NextScene() {
    static int* scene = [] {
        auto* s = new int(kClassicScene);
        Engine::World::AddResetHook([s] { *s = kClassicScene; });
        return s;
    }();
    return *scene;
}

}  // namespace

void TutorialBox::SetNextScene(int buildIndex) {
    NextScene() = buildIndex;
}

void TutorialBox::OnAwake() {
    FeatureBox::OnAwake();
    IDrawScreen::SetTutorial(this);
}

void TutorialBox::OnOpen() {
    FeatureBox::OnOpen();
    PlayHud::HideBubble(*this);
    if (auto* sound = Vantix::SoundManager::Instance()) sound->PlayMusic("InGameMusic");
    // With no draw field, or with newGameplay off, the no-lift rule is shown.
    if (Engine::Label* label = document.Get())
        label->SetText(drawField && drawField->newGameplay ? kRuleResume : kRuleNoLift);
}

void TutorialBox::OnClose() {
    FeatureBox::OnClose();
    if (notiTween.IsAlive()) notiTween.Kill();
}

void TutorialBox::WinGame() {
    // Stored before any UI work, so the win is kept even when the buttons or the controller are
    // missing.
    Manager::DataManager::Set_PlayTutorialYet(true);
    if (Engine::GameObject* buttons = BtnContainer.Get()) buttons->SetActive(true);
    if (Manager::TutorialController* controller = Manager::TutorialController::Instance())
        controller->WinConfetti();
}

void TutorialBox::ResetDrawField() {
    if (Core::TutorialDomain* field = drawField.Get()) field->ResetDrawField();
}

void TutorialBox::OpenNotification() {
    PlayHud::OpenBubble(*this);
}

void TutorialBox::CloseNotification() {
    PlayHud::CloseBubble(*this);
}

void TutorialBox::StartChallengeButton() {
    // Hidden first, so a second press cannot ask for the loading screen again.
    if (Engine::GameObject* buttons = BtnContainer.Get()) buttons->SetActive(false);
    if (LoadingBox* loading = Vantix::ScreenManager::OpenScreen<LoadingBox>())
        loading->SetupProperties(NextScene(), kLoadingTime);
}

}  // namespace Ostrel::Box
