/*
 * Creates the game's screens directly and forwards calls to them through the static slots of
 * UIManager. An open operation goes through Create, which makes the box and stores a reference to
 * it; the operations further down read that slot and call the box only if it is still there. A
 * setup, win, next or reset call therefore has an effect only after the matching open call, or
 * after other code has filled the public slot. Screens that need values get them right after
 * creation, through Setup or SetupProperties.
 */
#include "screens/UIManager.h"

#include "framework/boxes/FeatureBox.h"
#include "screens/collection/CollectionIngameBox.h"
#include "screens/collection/SpecialBookBox.h"
#include "screens/endlevel/EndChallengeBox.h"
#include "screens/endlevel/EndgameBox.h"
#include "screens/endlevel/LevelChestBox.h"
#include "screens/endlevel/LevelChestInfoEndgameBox.h"
#include "screens/endlevel/LevelChestInfoHomeBox.h"
#include "screens/endlevel/LevelSkinBox.h"
#include "screens/home/HomeBox.h"
#include "screens/loading/LoadingBox.h"
#include "screens/play/BackgroundBox.h"
#include "screens/play/BgTutorialBox.h"
#include "screens/play/BlockBox.h"
#include "screens/play/ChallengeBox.h"
#include "screens/play/GameplayBox.h"
#include "screens/play/TutorialBox.h"
#include "screens/popups/SettingBox.h"
#include "screens/shop/ShopBox.h"

namespace Ostrel::Manager {
namespace {

// The box type is deduced from the slot, so the two cannot disagree. The slot is overwritten
// whatever the result: a null result empties it, and an earlier box is not closed here but merely
// stops being reachable through the slot.
template <typename T>
T* Create(Engine::Ref<T>& slot) {
    T* box = Vantix::Features::FeatureBox<T>::Create();
    slot = box;
    return box;
}

}  // namespace

void UIManager::OpenGameplayCanvas() {
    // Setup without an argument reads the current level from DataManager; SetupGameplayCanvas is
    // the way to show a given level.
    if (Box::GameplayBox* box = Create(gameplayBox)) box->Setup();
}
void UIManager::OpenChallengeCanvas() {
    Create(challengeBox);
}
void UIManager::OpenTutorialCanvas() {
    Create(tutorialBox);
}
void UIManager::OpenBlockCanvas() {
    Create(blockBox);
}
void UIManager::OpenSettingCanvas() {
    Create(settingBox);
}
void UIManager::OpenHomeCanvas() {
    Create(homeBox);
}
void UIManager::OpenCollectionIngameCanvas() {
    Create(collectionIngameBox);
}
void UIManager::OpenShopCanvas() {
    Create(shopBox);
}
void UIManager::OpenSpecialBookCanvas() {
    Create(specialBookBox);
}
void UIManager::OpenBgTutorialCanvas() {
    Create(bgTutorialBox);
}
void UIManager::OpenEndgameCanvas() {
    Create(endgameBox);
}
void UIManager::OpenEndChallengeCanvas() {
    Create(endChallengeBox);
}
// The slot's type makes this the home variant, whose Play goes through EndLevelPlay.
void UIManager::OpenLevelChestInfoBox() {
    Create(levelChestInfoBox);
}
// The endgame variant, whose Play calls NextGame on the EndgameBox known to the ScreenManager.
void UIManager::OpenLevelChestInfoTwoBox() {
    Create(levelChestInfoTwoBox);
}
void UIManager::OpenLoadingCanvas(int sceneIndex, float timeLoading) {
    if (Box::LoadingBox* box = Create(loadingBox)) box->SetupProperties(sceneIndex, timeLoading);
}
void UIManager::OpenBackgroundCanvas(bool normalMode) {
    if (Box::BackgroundBox* box = Create(backgroundBox)) box->Setup(normalMode);
}
void UIManager::OpenLevelChestBox(int reward) {
    if (Box::LevelChestBox* box = Create(levelChestBox)) box->Setup(reward);
}
void UIManager::OpenLevelSkinBox(int skinIndex, bool isPen) {
    if (Box::LevelSkinBox* box = Create(levelSkinBox)) box->Setup(skinIndex, isPen);
}

void UIManager::SetupGameplayCanvas(int level) {
    if (auto* box = gameplayBox.Get()) box->Setup(level);
}
void UIManager::WinGameplayCanvas() {
    if (auto* box = gameplayBox.Get()) box->WinGame();
}
// In the gameplay box this brings back the normal content and runs the controller's WinHandle, so
// it belongs after a win.
void UIManager::NextGameplayCanvas() {
    if (auto* box = gameplayBox.Get()) box->NextLevel();
}
void UIManager::ResetGameplayCanvas() {
    if (auto* box = gameplayBox.Get()) box->ResetDrawField();
}
void UIManager::InteractableGameplayCanvas(bool interactable) {
    if (auto* box = gameplayBox.Get()) box->SetInteractable(interactable);
}
void UIManager::SetButtonEffectGameplayCanvas(bool active) {
    if (auto* box = gameplayBox.Get()) box->SetBoosterEffect(active);
}
void UIManager::SetupChallengeCanvas(int level) {
    if (auto* box = challengeBox.Get()) box->Setup(level);
}
void UIManager::WinChallengeCanvas() {
    if (auto* box = challengeBox.Get()) box->WinGame();
}
void UIManager::NextChallengeCanvas() {
    if (auto* box = challengeBox.Get()) box->NextLevel();
}
void UIManager::ResetChallengeCanvas() {
    if (auto* box = challengeBox.Get()) box->ResetDrawField();
}
void UIManager::SetButtonEffectChallengeCanvas(bool active) {
    if (auto* box = challengeBox.Get()) box->SetBoosterEffect(active);
}
void UIManager::WinTutorialCanvas() {
    if (auto* box = tutorialBox.Get()) box->WinGame();
}
void UIManager::ResetTutorialCanvas() {
    if (auto* box = tutorialBox.Get()) box->ResetDrawField();
}
// The slot is not cleared here; later calls rely on the Ref giving null once the box is gone.
void UIManager::CloseBlockCanvas() {
    if (auto* box = blockBox.Get()) box->Close();
}
// Leaves both the closing and the start of play to the home box's own button handler.
void UIManager::CloseHomeAndPlay() {
    if (auto* box = homeBox.Get()) box->TapToPlayButton();
}
void UIManager::ResetBackgroundInGame() {
    if (auto* box = backgroundBox.Get()) box->ResetBackground();
}
// Makes the same call as LevelChestInfoEndgameBox::Play, but finds the box through this slot and
// not through the ScreenManager.
void UIManager::CloseEndgameAndPlay() {
    if (auto* box = endgameBox.Get()) box->NextGame();
}

void UIManager::RefreshCollectionIngameCanvas() {
    if (auto* box = collectionIngameBox.Get()) box->RefreshCollection();
}
bool UIManager::CheckNeverCollected(int level) {
    auto* box = specialBookBox.Get();
    return box && box->CardCollectedYet(level);
}
// The callback is handed over only when a book is present; without one it is dropped uncalled, so
// a caller must not wait for it.
void UIManager::FAOPageCollectionBook(int level, std::function<void()> onCompleted) {
    if (auto* box = specialBookBox.Get()) box->FindAndOpenPage(level, std::move(onCompleted));
}
void UIManager::FAOCardCollectionBook(int level) {
    if (auto* box = specialBookBox.Get()) box->FindAndOpenCard(level);
}

}  // namespace Ostrel::Manager
