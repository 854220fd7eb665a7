/*
 * Runs the challenge play screen, turning controller calls, button presses and layout events into
 * display changes and calls back to ChallengeController, which is checked for null first. PlayHud
 * does the display work and kBoosters the ad boosters, both on this box's own fields. A loss gets
 * back to the controller from inside the flash; a win goes through OnBadgeEnd to the end screen,
 * and NextLevel carries on from there.
 */
#include "screens/play/ChallengeBox.h"

#include <string>

#include "engine/ui/Label.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/controllers/ChallengeController.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/domains/ChallengeDomain.h"
#include "screens/endlevel/EndChallengeBox.h"
#include "screens/home/GuideBox.h"
#include "screens/loading/LoadingBox.h"
#include "screens/play/BoosterFlow.h"
#include "screens/play/PlayHud.h"
#include "screens/popups/SettingBox.h"
#include "screens/shop/ShopBox.h"

namespace Ostrel::Box {
namespace {

using Manager::ChallengeController;
using Manager::DataManager;

constexpr int kClassicScene = 3;
constexpr float kLoadingTime = 1.0f;

// The level function is called when the event is sent, not here, so the report carries the level
// of that moment, counted from 1: index 4 is sent as 5.
constexpr BoosterFlow<ChallengeBox, ChallengeController> kBoosters{
    "challenge", &DataManager::Get_ChallengeLevel, &DataManager::Reset_CountLoseChallenge};

}  // namespace

void ChallengeBox::OnAwake() {
    FeatureBox::OnAwake();
    IDrawScreen::SetChallenge(this);
}

void ChallengeBox::OnOpen() {
    FeatureBox::OnOpen();
    if (auto* sound = Vantix::SoundManager::Instance()) sound->PlayMusic("InGameMusic");
    PlayHud::HideBubble(*this);
    PlayHud::ShowNormal(*this);
}

void ChallengeBox::OnClose() {
    FeatureBox::OnClose();
    // Stops a bubble that is still opening or being held, so its completion does not call
    // CloseNotification on a closed screen. The notifying flag may stay true here; HideBubble
    // clears it at the next open.
    notiTween.Kill();
}

void ChallengeBox::Setup(int level) {
    if (Engine::Label* label = levelText.Get())
        label->SetText("Challenge\nlevel " + std::to_string(level + 1));
}

void ChallengeBox::WinGame() {
    PlayHud::ShowWin(*this);
    if (ChallengeController* controller = ChallengeController::Instance()) controller->WinConfetti();
}

void ChallengeBox::LoseGame() {
    // A second loss during a flash drops the first sequence along with its pending reset, so the
    // level is reset once and not twice.
    loseFlash_.Kill();
    // The lambda may hold a plain this because LoseFlash tests its own Ref to the box before
    // calling it.
    loseFlash_ = PlayHud::LoseFlash(*this, [this] { ResetLevelCallback(); });
}

void ChallengeBox::ResetLevelCallback() {
    if (ChallengeController* controller = ChallengeController::Instance()) {
        controller->ResetLevelWhenLose();
        controller->LoseHandle();
    }
}

void ChallengeBox::ResetDrawField() {
    if (Core::ChallengeDomain* field = drawField.Get()) field->ResetDrawField();
}

void ChallengeBox::SetBoosterEffect(bool active) {
    PlayHud::SetBoosterGlow(*this, active);
}

void ChallengeBox::OpenNotification() {
    PlayHud::OpenBubble(*this);
}

void ChallengeBox::CloseNotification() {
    PlayHud::CloseBubble(*this);
}

void ChallengeBox::NextLevel() {
    PlayHud::SetOn(NormalContent, true);
    if (ChallengeController* controller = ChallengeController::Instance()) controller->WinHandle();
}

void ChallengeBox::SkipByAds() {
    kBoosters.OfferSkip(*this);
}

void ChallengeBox::HintByAds() {
    kBoosters.OfferHint(*this);
}

void ChallengeBox::DoSkipByAds(bool completed) {
    kBoosters.Skip(*this, completed);
}

void ChallengeBox::DoHintByAds(bool completed) {
    kBoosters.Hint(*this, completed);
}

void ChallengeBox::HomeButton() {
    // Stored before leaving, because the switch replaces this scene. Here the loading screen only
    // receives its scene index and time; its layout starts the load.
    DataManager::Set_BackFromChallenge(true);
    if (LoadingBox* loading = Vantix::ScreenManager::OpenScreen<LoadingBox>())
        loading->SetupProperties(kClassicScene, kLoadingTime);
}

void ChallengeBox::ShopButton() {
    Vantix::ScreenManager::OpenScreen<ShopBox>();
}

void ChallengeBox::OnBadgeEnd() {
    PlayHud::SetOn(WinContent, false);
    if (ChallengeController* controller = ChallengeController::Instance()) controller->DisableLevel();
    Vantix::ScreenManager::OpenScreen<EndChallengeBox>();
}

void ChallengeBox::SettingButton() {
    Vantix::ScreenManager::OpenScreen<SettingBox>();
}

void ChallengeBox::QuestionButton() {
    Vantix::ScreenManager::OpenScreen<GuideBox>();
}

}  // namespace Ostrel::Box
