#include "screens/play/ChallengeBox.h"

#include <string>

#include "engine/ui/Label.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/controllers/ChallengeController.h"
#include "gameplay/controllers/TrackingController.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/domains/ChallengeDomain.h"
#include "screens/endlevel/EndChallengeBox.h"
#include "screens/loading/LoadingBox.h"
#include "screens/play/PlayHud.h"
#include "screens/play/RewardedAds.h"
#include "screens/shop/ShopBox.h"
#include "services/analytics/MParameter.h"
#include "services/analytics/TrackingManager.h"

namespace Ostrel::Box {
namespace {

using Manager::ChallengeController;
using Manager::DataManager;

constexpr int kClassicScene = 3;
constexpr float kLoadingTime = 1.0f;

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
    loseFlash_.Kill();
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
    RewardedAds::Show("SkipButton", this, [this](bool completed) { DoSkipByAds(completed); });
}

void ChallengeBox::HintByAds() {
    RewardedAds::Show("HintButton", this, [this](bool completed) { DoHintByAds(completed); });
}

void ChallengeBox::DoSkipByAds(bool completed) {
    if (!completed) return;
    ChallengeController* controller = ChallengeController::Instance();
    if (Core::ChallengeDomain* field = drawField.Get()) field->StopPenNoti();
    if (controller) {
        controller->StopNoti();
        controller->ChangePhase(OEnum::GamePhase::Skip);
    }
    DataManager::Reset_CountLoseChallenge();
    SendBooster("skip");
}

void ChallengeBox::DoHintByAds(bool completed) {
    if (!completed) return;
    ChallengeController* controller = ChallengeController::Instance();
    if (Core::ChallengeDomain* field = drawField.Get()) field->StopPenNoti();
    if (controller) {
        controller->PlayHint();
        controller->StopNoti();
    }
    SendBooster("hint");
}

void ChallengeBox::SendBooster(const char* booster) {
    Tavoro::TrackingManager::AnalyticsEventWithParameter(
        Manager::TrackingController::USE_BOOSTER,
        {{"mode", "challenge"}, {"level", DataManager::Get_ChallengeLevel() + 1}, {"booster", booster}});
}

void ChallengeBox::HomeButton() {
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

}  // namespace Ostrel::Box
