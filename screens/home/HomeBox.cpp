/*
 * Runs the home screen. Opening refreshes the balance and button titles from stored values and
 * starts the chest gauge, since the box is pooled and can be shown again. Play leaves in stages:
 * the tap changes the game phase and starts the close animation, whose start zooms the level in
 * and whose end opens the play screen and closes home. The other buttons open a screen and do not
 * close home here.
 */
#include "screens/home/HomeBox.h"
#include "screens/collection/CollectionIngameBox.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/data/DataManager.h"
#include "framework/singletons/TheLibrarian.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/DataManager.h"
#include "screens/collection/CollectionIngameBox.h"
#include "screens/endlevel/LevelChestDisplay.h"
#include "screens/endlevel/LevelChestInfoHomeBox.h"
#include "screens/loading/LoadingBox.h"
#include "screens/play/GameplayBox.h"
#include "screens/popups/SettingBox.h"
#include "screens/shop/ShopBox.h"

namespace Ostrel::Box {
namespace {

constexpr int kChallengeScene = 5;
constexpr float kLoadingTime = 1.0f;

}  // namespace

std::string HomeBox::PlayTitle(int level) {
    return "Level " + std::to_string(level + 1);
}

// Rich text in two sizes; the level index is 0-based, so index 0 reads Level 1 on the second line.
std::string HomeBox::ChallengeTitle(int challengeLevel) {
    return "<size=75>Challenge</size>\n<size=48>Level " + std::to_string(challengeLevel + 1) + "</size>";
}

std::string HomeBox::GroupedDigits(int value) {
    // Widened before abs because the smallest int has no positive counterpart in int; the sign
    // goes back on at the end.
    const std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    std::string out;
    // lead is the length of a short first group. For 1234567 it is 1, so commas go in before
    // positions 1 and 4, giving 1,234,567; for 123456 it is 0, and the i != 0 test keeps a comma
    // from leading the text.
    const size_t lead = digits.size() % 3;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (i % 3) == lead % 3) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

void HomeBox::OnOpen() {
    FeatureBox::OnOpen();
    if (auto* sound = Vantix::SoundManager::Instance()) sound->PlayMusic("LobbyMusic");
    if (Engine::Label* label = coinText.Get())
        label->SetText(GroupedDigits(Vantix::DataManager::Get_Money()));
    Vantix::GlobalHandle::TheLibrarian::Register(
        "Money", "HomeBox", [this] { UpdateCoin(); }, this);
    if (auto* play = playButton.Get()) {
        if (Engine::Label* title = play->title.Get())
            title->SetText(PlayTitle(Manager::DataManager::Get_CurrentLevel()));
        play->PlaySpecialEffect();
    }
    if (auto* challenge = challengeButton.Get())
        if (Engine::Label* title = challenge->title.Get())
            title->SetText(ChallengeTitle(Manager::DataManager::Get_ChallengeLevel()));
    if (UI::LevelChestDisplay* chest = levelChest.Get()) chest->Play();
}

void HomeBox::OnClose() {
    FeatureBox::OnClose();
    if (UI::LevelChestDisplay* chest = levelChest.Get()) chest->Stop();
}

void HomeBox::UpdateCoin() {
    if (Engine::Label* label = coinText.Get())
        label->SetText(std::to_string(Vantix::DataManager::Get_Money()));
}

// Without a GameController the phase change is skipped, but the close animation still runs.
void HomeBox::TapToPlayButton() {
    if (Manager::GameController* controller = Manager::GameController::Instance())
        controller->ChangePhase(OEnum::GamePhase::Prepare);
    CloseAnimation();
}

void HomeBox::TapToChallengeButton() {
    if (LoadingBox* loading = Vantix::ScreenManager::OpenScreen<LoadingBox>())
        loading->SetupProperties(kChallengeScene, kLoadingTime);
}

void HomeBox::SettingButton() {
    Vantix::ScreenManager::OpenScreen<SettingBox>();
}

void HomeBox::CollectionButton() {
    Vantix::ScreenManager::OpenScreen<CollectionIngameBox>();
}

void HomeBox::ShopButton() {
    Vantix::ScreenManager::OpenScreen<ShopBox>();
}

void HomeBox::LevelChestButton() {
    Vantix::ScreenManager::OpenScreen<LevelChestInfoHomeBox>();
}

void HomeBox::OnCloseAnimationStart() {
    if (Manager::GameController* controller = Manager::GameController::Instance()) controller->LevelZoomIn();
}

// The play screen comes back, and home goes back to its pool: nothing else would close it.
void HomeBox::OnCloseAnimationDone() {
    Vantix::ScreenManager::OpenScreen<GameplayBox>();
    Close();
}

}  // namespace Ostrel::Box
