/*
 * Runs the lobby screen: it wires buttons, shows the player's level and moves the panels out and
 * back around the mascot's jump. Awake binds the clicks and records where the three panels rest;
 * HideUI and RunAppearUIEffect both work from those records, so Awake has to run before either.
 * The level is read from the shared UserDataMgr record each time it is needed, and no copy is kept
 * here. References to scene objects are tested before use, so an absent part is skipped.
 */
#include "template/lobby/MainMenu.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Anim.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/UIManager.h"
#include "services/ads/AdManager.h"
#include "template/lobby/LevelItemList.h"
#include "template/lobby/MenuButton.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/UserDataMgr.h"

namespace {

using Vantix::Tools::UI::SimpleButton;

// Hooks a menu method to a button. The listener holds a Ref instead of a raw pointer and asks it
// for the menu on each click, so a click that finds no menu does nothing.
template <typename F>
void Bind(SimpleButton* button, MainMenu* menu, F action) {
    if (!button) return;
    Engine::Ref<MainMenu> self = menu;
    button->onClick.AddPersistentListener([self, action] {
        if (MainMenu* m = self.Get()) (m->*action)();
    });
}

// A missing panel gives the origin. HideUI and RunAppearUIEffect skip such a panel, so they do not
// use that value.
Engine::Vector3 LocalOf(const Engine::Ref<Engine::Transform>& t) {
    return t ? t->localPosition() : Engine::Vector3{};
}

// The stored level counts from 0, so a stored 4 is shown as "LEVEL 5".
std::string LevelLabel() {
    // Wide, so the highest level the record holds reads as the next number, not a negative one.
    return "LEVEL " +
           std::to_string(static_cast<std::int64_t>(UserDataMgr::Instance()->GetUserData().Level) + 1);
}

}  // namespace

void MainMenu::Awake() {
    Bind(cheatButton.Get(), this, &MainMenu::OnCheat);
    Bind(playButton.Get(), this, &MainMenu::OnPlay);
    Bind(leaderboardButton.Get(), this, &MainMenu::ShowLeaderboard);
    leftPanelPos = LocalOf(leftPanel);
    rightPanelPos = LocalOf(rightPanel);
    mainControlPos = LocalOf(mainControlPanel);
}

void MainMenu::Start() {
    BaseScene::Start();
    LoadData();
    AudioManager::OnEnterLobbyScene();
    Tavoro::AdManager::Instance()->ShowBanner();
}

void MainMenu::LoadData() {
    if (Engine::Label* label = levelText.Get()) label->SetText(LevelLabel());
}

void MainMenu::ShowSetting() {
    UIManager::Instance()->ShowPopup(GameConst::Popup::POPUP_SETTING);
}

void MainMenu::OnPlay() {
    AudioManager::OnClickSound();
}

void MainMenu::OnCheat() {
    AudioManager::OnClickSound();
    UIManager::Instance()->ShowPopup(GameConst::Popup::CHEAT);
}

// A player who has set a name, or who has logged in by a non-anonymous route, goes straight to the
// rankings; the rest get the login popup first.
void MainMenu::ShowLeaderboard() {
    AudioManager::OnClickSound();
    const UserData& record = UserDataMgr::Instance()->GetUserData();
    const bool known = record.IsUpdatePlayerName || record.CurLoginType != LoginType::Anonymous;
    UIManager::Instance()->ShowPopup(known ? GameConst::Popup::LEADERBOARDS_UI
                                           : GameConst::Popup::LEADERBOARDS_LOGIN);
}

void MainMenu::ShowRewaredVideo() {
    Engine::Debug::Log("ShowRewaredVideo");
    Tavoro::AdManager::Instance()->ShowRewardedVideoAd("RewardVideoAd");
}

void MainMenu::ShowInterstitla() {
    Engine::Debug::Log("ShowInterstitla");
    Tavoro::AdManager::Instance()->ShowInterstitialAd("InterstitialAd");
}

// Draws the path one level behind the record, so that MoveToNextLevel can then play the step up: a
// stored 5 loads 4. The clamp keeps the subtraction from overflowing, since INT_MIN becomes
// INT_MIN + 1 before 1 is taken off.
void MainMenu::LoadPreState() {
    if (LevelItemList* list = levelItemListObj.Get())
        list->LoadLevel(std::max(UserDataMgr::Instance()->GetUserData().Level, INT_MIN + 1) - 1);
}

void MainMenu::MoveToNextLevel() {
    if (LevelItemList* list = levelItemListObj.Get()) list->MoveToNextLevel();
}

// The label is refreshed before the panels slide in, so they return beside the new level number.
void MainMenu::OnCharacterJumpFinished() {
    LoadData();
    RunAppearUIEffect();
}

// Shifts from the recorded rest positions, not the current ones, so repeated calls do not add up:
// a left panel resting at x -410 goes to -660 every time.
void MainMenu::HideUI() {
    if (Engine::Transform* t = leftPanel.Get())
        t->SetLocalPosition(leftPanelPos - Engine::Vector3(PANEL_SIDE_SHIFT, 0, 0));
    if (Engine::Transform* t = rightPanel.Get())
        t->SetLocalPosition(rightPanelPos + Engine::Vector3(PANEL_SIDE_SHIFT, 0, 0));
    if (Engine::Transform* t = mainControlPanel.Get())
        t->SetLocalPosition(mainControlPos - Engine::Vector3(0, PANEL_DOWN_SHIFT, 0));
}

// Undoes HideUI. The side panels were moved only along x, so only x is animated.
void MainMenu::RunAppearUIEffect() {
    if (Engine::Transform* t = leftPanel.Get())
        Engine::Anim::MoveLocalX(t->gameObject(), leftPanelPos.x, SIDE_APPEAR_TIME)
            .SetEase(Engine::Ease::OutQuad);
    if (Engine::Transform* t = rightPanel.Get())
        Engine::Anim::MoveLocalX(t->gameObject(), rightPanelPos.x, SIDE_APPEAR_TIME)
            .SetEase(Engine::Ease::OutQuad);
    if (Engine::Transform* t = mainControlPanel.Get())
        Engine::Anim::MoveLocal(t->gameObject(), mainControlPos, MAIN_APPEAR_TIME)
            .SetEase(Engine::Ease::OutQuad);
}

void MainMenu::HideTopBar() {
    if (Engine::GameObject* bar = topBar.Get()) bar->SetActive(false);
}

void MainMenu::ShowTopBar() {
    if (Engine::GameObject* bar = topBar.Get()) bar->SetActive(true);
}

void MainMenu::NotifyButton(MenuButton* button, bool visible) {
    if (!button) return;
    if (visible)
        button->ShowNotify();
    else
        button->HideNotify();
}

// Takes the inner button and finds its badge through the parent, where MenuEntry puts the
// MenuButton. A parent without one gives null, which the other overload ignores.
void MainMenu::NotifyButton(SimpleButton* button, bool visible) {
    Engine::Transform* parent = button ? button->transform()->parent() : nullptr;
    if (parent) NotifyButton(parent->gameObject()->GetComponent<MenuButton>(), visible);
}

void MainMenu::ShowNotify(MenuButton* button) {
    NotifyButton(button, true);
}

void MainMenu::HideNotify(MenuButton* button) {
    NotifyButton(button, false);
}
