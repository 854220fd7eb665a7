/*
 * Runs the real controller in a test world against fake screens and reads back what it did: its
 * phase, the effect objects it holds, the level it built and the order of its screen calls. The
 * fixture clears saved preferences and registers the fake before a test body starts, so stored
 * progress comes from the test itself. Tests create the controller through one helper that wires
 * shop, levels and effect parent, then call its methods directly and run frames or seconds where a
 * result needs time. Screen and HUD calls go into one shared log, which makes their relative order
 * comparable.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/LevelSO.h"
#include "gameplay/effects/SpecialEndgame.h"
#include "gameplay/interfaces/IPlayHud.h"
#include "gameplay/interfaces/IPlayScreens.h"
#include "gameplay/level/Level.h"
#include "tests/support/WorldFixture.h"

namespace {

using Ostrel::Manager::GameController;
using Ostrel::OEnum::GamePhase;

// Overrides with an empty body leave no trace, so an exact comparison of the log speaks for the
// recording methods alone. Making another of them record changes what such comparisons expect.
struct FakeScreens final : Ostrel::Core::IPlayScreens {
    std::vector<std::string> calls;
    void OpenBackground(Engine::Ref<Engine::Camera>, bool) override { calls.push_back("OpenBackground"); }
    void ResetBackground() override { calls.push_back("ResetBackground"); }
    void OpenSpecialBook() override {}
    void OpenCard(int) override {}
    void OpenBlock(Engine::Ref<Engine::Camera>) override { calls.push_back("OpenBlock"); }
    void CloseBlock() override { calls.push_back("CloseBlock"); }
    void OpenGameplay(Engine::Ref<Engine::Camera>) override {}
    void CloseGameplay() override {}
    void OpenHome(Engine::Ref<Engine::Camera>) override {}
    void ResetChallengeBackground() override { calls.push_back("ResetChallengeBackground"); }
    void OpenChallenge(Engine::Ref<Engine::Camera>) override {}
    Ostrel::Core::IPlayHud* Hud(Ostrel::OEnum::GameMode) override { return &hud; }

    // Writes into the owner's log through a pointer, so HUD and screen calls share one order. The
    // log is declared before the hud member and therefore exists when its address is taken. A
    // copied FakeScreens would still point at the log of the one it was copied from.
    struct FakeHud final : Ostrel::Core::IPlayHud {
        explicit FakeHud(std::vector<std::string>* log) : calls(log) {}
        std::vector<std::string>* calls;
        void Setup(int) override {}
        void ResetDrawField() override { calls->push_back("ResetDrawField"); }
        void SetInteractable(bool) override {}
        void SetBoosterEffect(bool) override {}
        void LoseGame() override {}
        void WinGame() override {}
    } hud{&calls};
};

class GameControllerTest : public Testing::WorldFixture {
protected:
    // The base set-up runs first, then the preferences are emptied. The screens are registered by
    // address, which works because the fake is a fixture member and lives as long as the test
    // body.
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::PlayerPrefs::DeleteAll();
        Ostrel::Core::IPlayScreens::Set(&screens);
    }
    // Either catalogue may be left null by a test that does not need it. The fields are assigned
    // while the construction scope is still open, so the controller is fully wired by the time the
    // scope closes on return.
    GameController* Make(std::shared_ptr<Ostrel::Data::ItemShopData> shop = nullptr,
                         std::shared_ptr<Ostrel::Data::LevelSO> levels = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create("GameController");
        Engine::World::ConstructionScope scope;
        auto* c = go->AddComponent<GameController>();
        c->shopData = std::move(shop);
        c->levelData = std::move(levels);
        c->bgEffectContent = Engine::GameObject::Create("Effects")->transform();
        return c;
    }
    FakeScreens screens;
};

TEST_F(GameControllerTest, GameController_StrokeEndingWithNoLevelGoesBackToPrepare) {
    GameController* c = Make();
    c->ChangePhase(GamePhase::Delay);
    c->IsWin(0.4f);
    EXPECT_EQ(c->gamePhase, GamePhase::Prepare);
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"OpenBlock", "CloseBlock", "ResetDrawField"}))
        << "input open again and the draw field reset";
    // One second is longer than the 0.4 handed to IsWin, so a late result timed by that value
    // would show up here as a changed phase.
    Seconds(1.0f);
    EXPECT_EQ(c->gamePhase, GamePhase::Prepare);
}

// The count of built objects is the main evidence: position 0 builds an effect and an endgame (2),
// position 1 names the same pair and builds none, position 2 builds another pair (4), and
// positions 3 and 17 add nothing.
TEST_F(GameControllerTest, GameController_BackgroundEffectsFollowTheBackgroundLastApplied) {
    int made = 0;
    // The path is captured by value so that each template keeps its own name, while the counter is
    // captured by reference so that all four add to the same total.
    for (const char* path : {"test/EffectA", "test/EffectB", "test/WinA", "test/WinB"})
        Engine::Resources::RegisterTemplate(path, [&made, path](Engine::Transform* parent) {
            ++made;
            Engine::GameObject* go = Engine::GameObject::Create(path, parent);
            if (std::string(path).find("Win") != std::string::npos)
                go->AddComponent<Ostrel::Core::SpecialEndgame>();
            return go;
        });
    auto shop = std::make_shared<Ostrel::Data::ItemShopData>();
    auto item = [](const char* effect, const char* win) {
        Ostrel::OStruct::BGInShopStruct b;
        b.bgTypeEffect =
            Ostrel::OEnum::BGType::Paper;  // one kind for all: the kind alone cannot tell them apart
        b.bgEffect = effect;
        b.specialEndgame = win;
        return b;
    };
    shop->bgsInShop = {item("test/EffectA", "test/WinA"), item("test/EffectA", "test/WinA"),
                       item("test/EffectB", "test/WinB"), item("", "")};
    GameController* c = Make(shop);
    c->bgType = Ostrel::OEnum::BGType::Paper;

    c->InstatiateBackgroundEffect(0);
    ASSERT_TRUE(c->bgEffect);
    EXPECT_EQ(c->bgEffect->name, "test/EffectA");
    Engine::Ref<Engine::GameObject> first = c->bgEffect;
    c->InstatiateBackgroundEffect(1);
    // Compares object identity, not names: a rebuilt effect would carry the same name and pass a
    // name check.
    EXPECT_EQ(c->bgEffect.Get(), first.Get()) << "the same effects stay in place";
    EXPECT_EQ(made, 2);

    c->InstatiateBackgroundEffect(2);
    // A frame runs before the old objects are checked, so that their removal has taken effect and
    // the reference kept in first reads as empty.
    Frames(1);
    ASSERT_TRUE(c->bgEffect);
    EXPECT_EQ(c->bgEffect->name, "test/EffectB");
    ASSERT_TRUE(c->specialEndgame);
    EXPECT_EQ(c->specialEndgame->gameObject()->name, "test/WinB");
    EXPECT_FALSE(first) << "the old effects are gone";

    c->InstatiateBackgroundEffect(3);
    Frames(1);
    EXPECT_FALSE(c->bgEffect);
    EXPECT_FALSE(c->specialEndgame);
    c->InstatiateBackgroundEffect(17);
    EXPECT_EQ(made, 4) << "a position outside the catalogue changes nothing";
}

TEST_F(GameControllerTest, GameController_LevelListWrapsAndCountsPositionsFromOne) {
    auto levels = std::make_shared<Ostrel::Data::LevelSO>();
    levels->levels = {"levels/Test_House", "levels/Test_Leaf"};
    // With two levels the stored number wraps: 5 gives 5 % 2 = 1, the second level, reported as
    // position 2; 4 gives 0, the first level, reported as position 1.
    struct {
        int stored, built, collected;
    } cases[] = {{0, 0, 1}, {1, 1, 2}, {5, 1, 2}, {4, 0, 1}};
    for (const auto& k : cases) {
        // Each case starts in a fresh world, so the level found belongs to this case's controller.
        // The fake screens are registered again after the reset and before a controller exists.
        Engine::World::Reset();
        Ostrel::Core::IPlayScreens::Set(&screens);
        Engine::PlayerPrefs::SetInt(Ostrel::Manager::DataManager::LEVEL, k.stored);
        GameController* c = Make(nullptr, levels);
        c->GenerateCurrentLevel();
        ASSERT_TRUE(c->currentLevel) << k.stored;
        EXPECT_EQ(c->currentLevel->gameObject()->name, k.built == 0 ? "Test_House" : "Test_Leaf") << k.stored;
        EXPECT_EQ(c->GetLevelCollected(), k.collected) << k.stored;
    }
}

}  // namespace
