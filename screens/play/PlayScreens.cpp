/*
 * Gives the play controllers their screens through the IPlayScreens interface, so they do not
 * depend on the box classes. Register has to run first: it registers the layouts, then publishes
 * the one instance. After that the calls are forwarded to ScreenManager, and a returned box is
 * checked for null before it is used. The background resets, OpenCard and Hud ask for a screen
 * with GetScreen, while the Open methods for whole screens use OpenScreen.
 */
#include "screens/play/PlayScreens.h"

#include "engine/base/Log.h"
#include "framework/boxes/ScreenManager.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/domains/ChallengeDomain.h"
#include "gameplay/domains/DrawDomain.h"
#include "screens/collection/SpecialBookBox.h"
#include "screens/home/HomeBox.h"
#include "screens/layouts/HomeLayouts.h"
#include "screens/layouts/LoadingBoxLayout.h"
#include "screens/layouts/PlayLayouts.h"
#include "screens/play/BackgroundBox.h"
#include "screens/play/BlockBox.h"
#include "screens/play/ChallengeBox.h"
#include "screens/play/GameplayBox.h"

namespace Ostrel::Box {

using Vantix::ScreenManager;

void PlayScreens::Register(std::shared_ptr<const Data::ItemShopData> shop) {
    Layout::RegisterGameplayBox();
    Layout::RegisterChallengeBox();
    // The challenge screen leaves for the classic scene through the loading screen.
    Layout::RegisterLoadingBox();
    Layout::RegisterBlockBox();
    Layout::RegisterBackgroundBox(shop);
    Layout::RegisterBgTutorialBox(shop);
    HomeLayout::RegisterHomeBox(shop);
    HomeLayout::RegisterGuideBox();
    // Static, so the pointer given to IPlayScreens stays valid after this function returns.
    // Another Register call would publish the same object again.
    static PlayScreens screens;
    Core::IPlayScreens::Set(&screens);
}

void PlayScreens::OpenBackground(Engine::Ref<Engine::Camera> camera, bool normalMode) {
    // Setup adds what the box's own OnOpen leaves out, the effects from the controller of the
    // given mode.
    if (BackgroundBox* box = ScreenManager::OpenScreen<BackgroundBox>(camera)) box->Setup(normalMode);
}

void PlayScreens::ResetBackground() {
    if (BackgroundBox* box = ScreenManager::GetScreen<BackgroundBox>()) box->ResetBackground();
}

void PlayScreens::ResetChallengeBackground() {
    if (BackgroundBox* box = ScreenManager::GetScreen<BackgroundBox>()) box->ResetChallengeBackground();
}

void PlayScreens::OpenSpecialBook() {
    ScreenManager::OpenScreen<SpecialBookBox>();
}

void PlayScreens::OpenCard(int position) {
    if (SpecialBookBox* book = ScreenManager::GetScreen<SpecialBookBox>()) book->FindAndOpenCard(position);
}

void PlayScreens::OpenBlock(Engine::Ref<Engine::Camera> camera) {
    // An empty camera is not passed on; the call without one leaves the choice to ScreenManager.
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
    // The draw field gets the same camera as its screen, in a separate step because OpenScreen
    // hands it only to the screen.
    if (box && box->drawField) box->drawField->SetCamera(camera);
}

void PlayScreens::CloseGameplay() {
    ScreenManager::CloseScreen<GameplayBox>();
}

void PlayScreens::OpenHome(Engine::Ref<Engine::Camera> camera) {
    ScreenManager::OpenScreen<HomeBox>(camera);
}

void PlayScreens::OpenChallenge(Engine::Ref<Engine::Camera> camera) {
    ChallengeBox* box = ScreenManager::OpenScreen<ChallengeBox>(camera);
    if (box && box->drawField) box->drawField->SetCamera(camera);
}

Core::IPlayHud* PlayScreens::Hud(OEnum::GameMode mode) {
    // Modes other than Challenge get the classic HUD. A null screen converts to a null IPlayHud,
    // so callers have to check the result.
    if (mode == OEnum::GameMode::Challenge) return ScreenManager::GetScreen<ChallengeBox>();
    return ScreenManager::GetScreen<GameplayBox>();
}

}  // namespace Ostrel::Box
