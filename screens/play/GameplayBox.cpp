/*
 * Runs the classic play screen, turning controller calls and button presses into display changes
 * through PlayHud and calls back to GameController. A loss flashes the cross and resets the level
 * partway through. A win shows the badge, whose end leads through OnBadgeEnd to the special book
 * or the end screen, and NextLevel carries on from there. Leaving for home starts in HomeButton
 * and finishes in the close animation's events, which zoom the level out and swap the screens.
 */
#include "screens/play/GameplayBox.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/domains/DrawDomain.h"
#include "screens/collection/SpecialBookBox.h"
#include "screens/endlevel/EndgameBox.h"
#include "screens/home/GuideBox.h"
#include "screens/home/HomeBox.h"
#include "screens/play/BoosterFlow.h"
#include "screens/play/PlayHud.h"
#include "screens/popups/SettingBox.h"
#include "screens/shop/ShopBox.h"

namespace Ostrel::Box {
namespace {

using Manager::DataManager;
using Manager::GameController;

constexpr BoosterFlow<GameplayBox, GameController> kBoosters{"classic", &DataManager::Get_CurrentLevel,
                                                             &DataManager::Reset_CountLoseNormal};

}  // namespace

void GameplayBox::OnAwake() {
    FeatureBox::OnAwake();
    IDrawScreen::SetClassic(this);
}

void GameplayBox::OnOpen() {
    FeatureBox::OnOpen();
    if (auto* sound = Vantix::SoundManager::Instance()) sound->PlayMusic("InGameMusic");
    // Read from storage at each open, since the level may have changed while the screen was
    // closed.
    Setup();
    PlayHud::HideBubble(*this);
    PlayHud::ShowNormal(*this);
}

void GameplayBox::OnClose() {
    FeatureBox::OnClose();
    // Without this a bubble still being held would call CloseNotification after the screen has
    // closed.
    notiTween.Kill();
}

void GameplayBox::Setup(int level) {
    if (Engine::Label* label = levelText.Get()) label->SetText("Level " + std::to_string(level + 1));
}

void GameplayBox::Setup() {
    Setup(DataManager::Get_CurrentLevel());
}

void GameplayBox::WinGame() {
    PlayHud::ShowWin(*this);
    if (GameController* controller = GameController::Instance()) controller->WinConfetti();
}

void GameplayBox::LoseGame() {
    // Drops a flash still running, so its pending reset cannot fire on top of the new one's.
    loseFlash_.Kill();
    // Needs xImage to be set: without it LoseFlash returns an empty sequence and the reset is not
    // scheduled.
    loseFlash_ = PlayHud::LoseFlash(*this, [this] { ResetLevelCallback(); });
}

void GameplayBox::ResetLevelCallback() {
    if (GameController* controller = GameController::Instance()) {
        controller->ResetLevelWhenLose();
        controller->LoseHandle();
    }
}

void GameplayBox::ResetDrawField() {
    if (Core::DrawDomain* field = drawField.Get()) field->ResetDrawField();
}

void GameplayBox::SetInteractable(bool) {}

void GameplayBox::SetBoosterEffect(bool active) {
    PlayHud::SetBoosterGlow(*this, active);
}

void GameplayBox::OpenNotification() {
    PlayHud::OpenBubble(*this);
}

void GameplayBox::CloseNotification() {
    PlayHud::CloseBubble(*this);
}

void GameplayBox::NextLevel() {
    PlayHud::SetOn(NormalContent, true);
    if (GameController* controller = GameController::Instance()) controller->WinHandle();
}

void GameplayBox::SkipByAds() {
    kBoosters.OfferSkip(*this);
}

void GameplayBox::HintByAds() {
    kBoosters.OfferHint(*this);
}

void GameplayBox::DoSkipByAds(bool completed) {
    kBoosters.Skip(*this, completed);
}

void GameplayBox::DoHintByAds(bool completed) {
    kBoosters.Hint(*this, completed);
}

void GameplayBox::ShopButton() {
    Vantix::ScreenManager::OpenScreen<ShopBox>();
}

void GameplayBox::OnBadgeEnd() {
    PlayHud::SetOn(WinContent, false);
    GameController* controller = GameController::Instance();
    // The book route needs a live controller, a special level, a book screen and a true answer
    // from CardCollectedYet. If one of them is lacking, the ordinary ending below runs.
    if (controller && controller->IsSpecialLevel()) {
        const int position = controller->GetLevelCollected();
        SpecialBookBox* book = Vantix::ScreenManager::GetScreen<SpecialBookBox>();
        // A first reveal: the book counts the passed level and opens the end screen itself.
        if (book && book->CardCollectedYet(position)) {
            controller->CloseSpecialItemOfLevel();
            // The callback looks the controller up again when it runs instead of capturing the
            // pointer, which might be out of date by then.
            book->FindAndOpenPage(position, [] {
                if (GameController* c = GameController::Instance()) c->OpenCard();
            });
            // Leaves before the count below; going on would count the level a second time and open
            // the end screen along with the book.
            return;
        }
    }
    DataManager::Plus_PassLevel(1);
    if (controller) controller->DisableLevel();
    OpenEndOfLevel();
}

void GameplayBox::OpenEndOfLevel() {
    Vantix::ScreenManager::OpenScreen<EndgameBox>();
}

void GameplayBox::OnCloseAnimationStart() {
    if (GameController* controller = GameController::Instance()) controller->LevelZoomOut();
}

// Home comes up, and the play screen goes back to its pool: nothing else would close it.
void GameplayBox::OnCloseAnimationDone() {
    Vantix::ScreenManager::OpenScreen<HomeBox>();
    Close();
}

void GameplayBox::HomeButton() {
    if (Core::DrawDomain* field = drawField.Get()) field->StopPenNoti();
    if (GameController* controller = GameController::Instance()) {
        controller->ResetLevelWhenHome();
        controller->ChangePhase(OEnum::GamePhase::Home);
    }
    // Only begins the way out: the screen stays open until OnCloseAnimationDone. The reset and the
    // Home phase come first, so the controller has already left play when the animation starts.
    CloseAnimation();
}

void GameplayBox::QuestionButton() {
    Vantix::ScreenManager::OpenScreen<GuideBox>();
}

void GameplayBox::SettingButton() {
    Vantix::ScreenManager::OpenScreen<SettingBox>();
}

}  // namespace Ostrel::Box
