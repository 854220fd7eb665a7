/*
 * Loads the lobby by its build index and works it with pointer taps, reading results from the
 * menu, the audio recorder and the ad manager. The menu found first serves until the back button
 * is tapped; the reload destroys it, so the checks after that look the menu up again.
 */
#include <gtest/gtest.h>

#include "app/scenes/LobbyScene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/UIManager.h"
#include "services/ads/AdManager.h"
#include "template/lobby/Character.h"
#include "template/lobby/LevelItemList.h"
#include "template/lobby/MainMenu.h"
#include "template/lobby/TopBar.h"
#include "tests/support/PlaySceneFixture.h"

namespace {

using Kind = Engine::NullAudioMixer::Kind;

class LobbySceneTest : public Testing::PlaySceneFixture {
protected:
    // Searches the world on each call, so it finds the new menu after a reload and gives null
    // while there is none.
    MainMenu* Lobby() { return Engine::World::Get().FindObjectOfType<MainMenu>(); }
};

// The lobby as loaded: the path around the record's level with the mascot on it, Play only
// clicking, and the top bar's back button loading the lobby again without the banner.
TEST_F(LobbySceneTest, Lobby_ShowsThePathPlayClicksAndBackReloadsWithoutTheBanner) {
    Ostrel::App::SceneTable::Register();
    Engine::SceneManager::LoadScene(Ostrel::App::LobbyScene::kBuildIndex);
    Seconds(0.3f);
    MainMenu* menu = Lobby();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(UIManager::Instance()->GetLobbyScene(), menu);
    EXPECT_EQ(menu->levelText->text(), "LEVEL 1");
    LevelItemList* list = menu->levelItemListObj.Get();
    EXPECT_EQ(list->CurrentLevel(), 0);
    Engine::Vector2 at;
    EXPECT_TRUE(Reachable(menu->playButton->transform(), at));

    auto* mixer = Engine::Audio::Recorder();
    // Drops the sounds of loading, so the count of 1 below belongs to the tap alone.
    mixer->Clear();
    ASSERT_TRUE(Tap(menu->playButton->transform()));
    Seconds(0.3f);
    EXPECT_EQ(mixer->Count(Kind::PlayOneShot), 1);
    EXPECT_EQ(Lobby(), menu);

    // The reference turns false once its menu is destroyed, which a raw pointer could not show.
    // Waiting for both conditions tells a real reload from the old menu still standing.
    Engine::Ref<MainMenu> before = menu;
    TopBar* bar = menu->topBar->GetComponent<TopBar>();
    ASSERT_TRUE(Tap(bar->backButton->transform()));
    EXPECT_TRUE(Tavoro::AdManager::IsHideBanner());
    RunUntil([&] { return !before && Lobby(); }, 2.0f);
    EXPECT_FALSE(before);
    ASSERT_NE(Lobby(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name, "LobbyScene");
}

}  // namespace
