/*
 * Lets the play controllers open, close and drive the play screens without knowing their classes.
 * Register sets up the templates and installs one shared object as the Core::IPlayScreens, through
 * which the controllers' calls then reach the ScreenManager. The open calls ask it to bring up a
 * screen, while the setup, reset, win and lose calls look for an existing one with GetScreen and
 * do nothing if there is none.
 */
#include "screens/PlayScreens.h"

#include "engine/device/Log.h"
#include "framework/ScreenManager.h"
#include "gameplay/DrawDomain.h"
#include "screens/BackgroundBox.h"
#include "screens/BlockBox.h"
#include "screens/GameplayBox.h"
#include "screens/layouts/PlayLayouts.h"

namespace Ostrel::Box {

using Vantix::ScreenManager;

void PlayScreens::Register(std::shared_ptr<const Data::ItemShopData> shop) {
    Layout::RegisterGameplayBox();
    Layout::RegisterBlockBox();
    Layout::RegisterBackgroundBox(shop);
    Layout::RegisterBgTutorialBox(shop);
    // Being static, the object outlives this call, which the raw pointer given to Set depends on;
    // a second Register hands over the same object.
    static PlayScreens screens;
    Core::IPlayScreens::Set(&screens);
}

void PlayScreens::OpenBackground(Engine::Ref<Engine::Camera> camera, bool normalMode) {
    if (BackgroundBox* box = ScreenManager::OpenScreen<BackgroundBox>(camera)) box->Setup(normalMode);
}

void PlayScreens::ResetBackground() {
    if (BackgroundBox* box = ScreenManager::GetScreen<BackgroundBox>()) box->ResetBackground();
}

// The collection book arrives with its own screen; until then a special level's card is stored
// by the level and shown nowhere.
void PlayScreens::OpenSpecialBook() {}
void PlayScreens::OpenCard(int) {}

void PlayScreens::OpenBlock(Engine::Ref<Engine::Camera> camera) {
    // Without a camera the overload that takes none is used, instead of passing an empty reference
    // on.
    if (camera)
        ScreenManager::OpenScreen<BlockBox>(camera);
    else
        ScreenManager::OpenScreen<BlockBox>();
}

void PlayScreens::CloseBlock() {
    ScreenManager::CloseScreen<BlockBox>();
}

void PlayScreens::OpenGameplay(Engine::Ref<Engine::Camera> camera) {
    GameplayBox* box = ScreenManager::OpenScreen<GameplayBox>(camera);
    // The draw field is reached through the box, so it can get its camera only after the screen
    // has been opened.
    if (box && box->drawField) box->drawField->SetCamera(camera);
}

void PlayScreens::CloseGameplay() {
    ScreenManager::CloseScreen<GameplayBox>();
}

void PlayScreens::OpenHome(Engine::Ref<Engine::Camera>) {
    // The home screen comes with its own issue; reopen play so the player is never left without
    // a screen.
    Engine::Debug::LogWarning("PlayScreens: no home screen yet; staying in play");
    ScreenManager::OpenScreen<GameplayBox>();
}

void PlayScreens::SetupGameplay(int level) {
    if (GameplayBox* box = ScreenManager::GetScreen<GameplayBox>()) box->Setup(level);
}

void PlayScreens::ResetDrawField() {
    if (GameplayBox* box = ScreenManager::GetScreen<GameplayBox>()) box->ResetDrawField();
}

void PlayScreens::SetInteractable(bool interactable) {
    if (GameplayBox* box = ScreenManager::GetScreen<GameplayBox>()) box->SetInteractable(interactable);
}

void PlayScreens::SetBoosterEffect(bool active) {
    if (GameplayBox* box = ScreenManager::GetScreen<GameplayBox>()) box->SetBoosterEffect(active);
}

void PlayScreens::LoseGame() {
    if (GameplayBox* box = ScreenManager::GetScreen<GameplayBox>()) box->LoseGame();
}

void PlayScreens::WinGame() {
    if (GameplayBox* box = ScreenManager::GetScreen<GameplayBox>()) box->WinGame();
}

}  // namespace Ostrel::Box
