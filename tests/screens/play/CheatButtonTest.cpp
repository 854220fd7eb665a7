/*
 * Tests the level jumps of CheatButton. A jump stores the neighbouring level, sets that mode's
 * loss count to zero and, when a GameController is live, has it build the level. FakeScreens
 * stands in for the play screens and its HUD, and records each level the controller sets up, so a
 * test can compare what was stored with what was built.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/interfaces/IPlayHud.h"
#include "gameplay/interfaces/IPlayScreens.h"
#include "screens/play/CheatButton.h"
#include "tests/support/WorldFixture.h"

namespace {

using Ostrel::Manager::DataManager;

// The screens a classic controller reports to, keeping the levels its HUD was set up with: one
// per level the controller built.
struct FakeScreens final : Ostrel::Core::IPlayScreens, Ostrel::Core::IPlayHud {
    std::vector<int> built;
    void OpenBackground(Engine::Ref<Engine::Camera>, bool) override {}
    void ResetBackground() override {}
    void ResetChallengeBackground() override {}
    void OpenSpecialBook() override {}
    void OpenCard(int) override {}
    void OpenBlock(Engine::Ref<Engine::Camera>) override {}
    void CloseBlock() override {}
    void OpenGameplay(Engine::Ref<Engine::Camera>) override {}
    void CloseGameplay() override {}
    void OpenHome(Engine::Ref<Engine::Camera>) override {}
    void OpenChallenge(Engine::Ref<Engine::Camera>) override {}
    // One object serves as the HUD of every mode, so the levels of all modes land in the same
    // list.
    Ostrel::Core::IPlayHud* Hud(Ostrel::OEnum::GameMode) override { return this; }
    void Setup(int level) override { built.push_back(level); }
    void ResetDrawField() override {}
    void SetInteractable(bool) override {}
    void SetBoosterEffect(bool) override {}
    void LoseGame() override {}
    void WinGame() override {}
};

class CheatButtonTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::PlayerPrefs::DeleteAll();
        // Hands out the address of a fixture member, which is valid for as long as the fixture
        // lives.
        Ostrel::Core::IPlayScreens::Set(&screens);
        Engine::World::ConstructionScope scope;
        jumps = Engine::GameObject::Create("Jumps")->AddComponent<Ostrel::UI::CheatButton>();
    }
    // Kept out of SetUp so that a test can also run the jumps with no controller.
    void AddController() {
        Engine::GameObject* go = Engine::GameObject::Create("GameController");
        Engine::World::ConstructionScope scope;
        go->AddComponent<Ostrel::Manager::GameController>()->bgEffectContent =
            Engine::GameObject::Create("Effects")->transform();
    }
    // Makes the count nonzero first; otherwise a zero after the jump would prove nothing.
    static void Lose(int times) {
        for (int i = 0; i < times; ++i) DataManager::Plus_CountLoseNormal();
    }
    FakeScreens screens;
    Ostrel::UI::CheatButton* jumps = nullptr;
};

TEST_F(CheatButtonTest, Jumps_StoreResetAndBuildThroughTheLiveController) {
    AddController();
    Lose(2);
    jumps->PreviousNormalLevel();
    EXPECT_EQ(DataManager::Get_CurrentLevel(), 0) << "back from level 0 stays on level 0";
    EXPECT_EQ(DataManager::Get_CountLoseNormal(), 0);
    EXPECT_EQ(screens.built, std::vector<int>{0}) << "and builds it again";

    // Storing a level builds nothing by itself: the list goes from {0} to {0, 7}, with no 6 in it.
    DataManager::Set_CurrentLevel(6);
    Lose(1);
    jumps->NextNormalLevel();
    EXPECT_EQ(DataManager::Get_CurrentLevel(), 7);
    EXPECT_EQ(DataManager::Get_CountLoseNormal(), 0);
    EXPECT_EQ(screens.built, (std::vector<int>{0, 7}));
    jumps->PreviousNormalLevel();
    EXPECT_EQ(DataManager::Get_CurrentLevel(), 6);
}

TEST_F(CheatButtonTest, WithoutAController_OnlyStoresAndResets) {
    DataManager::Set_CurrentLevel(3);
    Lose(2);
    jumps->NextNormalLevel();
    EXPECT_EQ(DataManager::Get_CurrentLevel(), 4);
    EXPECT_EQ(DataManager::Get_CountLoseNormal(), 0);
    EXPECT_TRUE(screens.built.empty());

    // Challenge mode has its own level and loss count, so Lose, which raises the normal count, is
    // no use here.
    DataManager::Set_ChallengeLevel(5);
    DataManager::Plus_CountLoseChallenge();
    jumps->PreviousChallengeLevel();
    EXPECT_EQ(DataManager::Get_ChallengeLevel(), 4);
    EXPECT_EQ(DataManager::Get_CountLoseChallenge(), 0);
}

}  // namespace
