/*
 * Gives static access to the game's screens: a shared reference for each screen type, operations
 * that create a screen and fill its slot, and operations that call the screen behind a slot. There
 * is no per-object state, and the slots are public, so other code can read or replace them. A
 * screen has to be in its slot before it can be set up, won, reset or closed through here. Some
 * slots are only filled by their open operation and have no forwarding calls.
 */
#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace Ostrel::Box {
// Forward declarations are enough to declare the slots, so including this header does not pull in
// the screens; code that calls into a box must include that box's own header.
class BackgroundBox;
class BgTutorialBox;
class BlockBox;
class ChallengeBox;
class CollectionIngameBox;
class EndChallengeBox;
class EndgameBox;
class GameplayBox;
class HomeBox;
class LevelChestBox;
class LevelChestInfoEndgameBox;
class LevelChestInfoHomeBox;
class LevelSkinBox;
class LoadingBox;
class SettingBox;
class ShopBox;
class SpecialBookBox;
class TutorialBox;
}  // namespace Ostrel::Box

namespace Ostrel::Manager {

// One slot and a few forwarding operations per game screen. The game opens its screens through
// the screen registry and the controllers; this is their older, direct way, kept whole. Every
// forwarding operation does nothing while its slot holds no live screen.
class UIManager {
public:
    // Inline static members are defined here once for the whole program, so no source file has to
    // define them.
    static inline Engine::Ref<Box::GameplayBox> gameplayBox;
    static inline Engine::Ref<Box::ChallengeBox> challengeBox;
    static inline Engine::Ref<Box::BlockBox> blockBox;
    static inline Engine::Ref<Box::TutorialBox> tutorialBox;
    static inline Engine::Ref<Box::SettingBox> settingBox;
    static inline Engine::Ref<Box::LoadingBox> loadingBox;
    static inline Engine::Ref<Box::HomeBox> homeBox;
    static inline Engine::Ref<Box::CollectionIngameBox> collectionIngameBox;
    static inline Engine::Ref<Box::ShopBox> shopBox;
    static inline Engine::Ref<Box::BackgroundBox> backgroundBox;
    static inline Engine::Ref<Box::SpecialBookBox> specialBookBox;
    static inline Engine::Ref<Box::BgTutorialBox> bgTutorialBox;
    static inline Engine::Ref<Box::EndgameBox> endgameBox;
    static inline Engine::Ref<Box::EndChallengeBox> endChallengeBox;
    static inline Engine::Ref<Box::LevelChestBox> levelChestBox;
    static inline Engine::Ref<Box::LevelSkinBox> levelSkinBox;
    // The slot names do not tell the variants apart: this one holds the home box and the next the
    // endgame box. Create picks the class from the slot's type, so changing a type here changes
    // which screen opens.
    static inline Engine::Ref<Box::LevelChestInfoHomeBox> levelChestInfoBox;
    static inline Engine::Ref<Box::LevelChestInfoEndgameBox> levelChestInfoTwoBox;

    static void OpenGameplayCanvas();
    static void OpenChallengeCanvas();
    static void OpenTutorialCanvas();
    static void OpenBlockCanvas();
    static void OpenSettingCanvas();
    static void OpenHomeCanvas();
    static void OpenCollectionIngameCanvas();
    static void OpenShopCanvas();
    static void OpenSpecialBookCanvas();
    static void OpenBgTutorialCanvas();
    static void OpenEndgameCanvas();
    static void OpenEndChallengeCanvas();
    static void OpenLevelChestInfoBox();
    static void OpenLevelChestInfoTwoBox();
    // Both values go unchanged to LoadingBox::SetupProperties, the call TutorialBox makes itself
    // with scene 3 and 1.0.
    static void OpenLoadingCanvas(int sceneIndex, float timeLoading);
    static void OpenBackgroundCanvas(bool normalMode);
    static void OpenLevelChestBox(int reward);
    static void OpenLevelSkinBox(int skinIndex, bool isPen);

    static void SetupGameplayCanvas(int level);
    static void WinGameplayCanvas();
    static void NextGameplayCanvas();
    static void ResetGameplayCanvas();
    static void InteractableGameplayCanvas(bool interactable);
    static void SetButtonEffectGameplayCanvas(bool active);
    static void SetupChallengeCanvas(int level);
    static void WinChallengeCanvas();
    static void NextChallengeCanvas();
    static void ResetChallengeCanvas();
    static void SetButtonEffectChallengeCanvas(bool active);
    static void WinTutorialCanvas();
    static void ResetTutorialCanvas();
    static void CloseBlockCanvas();
    static void CloseHomeAndPlay();
    static void ResetBackgroundInGame();
    static void CloseEndgameAndPlay();
    static void RefreshCollectionIngameCanvas();
    // False while no book overlay is stored.
    static bool CheckNeverCollected(int level);
    // The callback is taken by value and moved on to the book, so the caller may pass a temporary.
    static void FAOPageCollectionBook(int level, std::function<void()> onCompleted);
    static void FAOCardCollectionBook(int level);
    // This and the next three have empty bodies and ignore their slots; a loss reaches GameplayBox
    // through PlayScreens::LoseGame.
    static void LoseGameplayCanvas(bool) {}
    static void LoseChallengeCanvas() {}
    static void UpdateShopPenCanvas(int, int) {}
    static void UpdateShopBGCanvas(int, int) {}
};

}  // namespace Ostrel::Manager
