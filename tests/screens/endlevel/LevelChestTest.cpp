/*
 * Follows the level chest from the draw of its reward to the coins in the purse, including the
 * offer to double them and a restart in the middle. A win runs in three steps: OnOpen counts the
 * point and, when the chest is full, notes the claim; Progress animates the fill; Reward pays an
 * outstanding claim and opens the chest screen. The claim is kept in stored data, so a later run
 * can settle it. The tests build the widget by hand and use the scripted ads and play side of the
 * shared fixture.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/data/DataManager.h"
#include "framework/utils/RandomSource.h"
#include "gameplay/data/OpenDataHandle.h"
#include "screens/endlevel/LevelChest.h"
#include "screens/endlevel/LevelChestBox.h"
#include "screens/endlevel/LevelChestDisplay.h"
#include "screens/endlevel/LevelChestInfoEndgameBox.h"
#include "screens/endlevel/LevelChestInfoHomeBox.h"
#include "screens/layouts/EndLevelLayouts.h"
#include "tests/screens/endlevel/EndLevelFixture.h"

namespace {

using Ostrel::Box::LevelChestBox;
using Ostrel::Manager::DataManager;
using Ostrel::UI::LevelChest;
using Rewards = std::vector<Vantix::Systems::PairStruct<int, float>>;

// The draw is held against the running sum of the weights, here 0.5, 0.75 and 1.0, with the upper
// bound included: 0.5 still gives 50, 0.5001 gives 100, 0.76 gives 200.
TEST(LevelChestDraw, WalksTheWeightsAndStopsWhereTheDrawFits) {
    const Rewards table = {{50, 0.5f}, {100, 0.25f}, {200, 0.25f}};
    // These weights add up to 0.5 only. A draw of 0.9 runs off the end and takes the last entry,
    // 20.
    const Rewards short_ = {{10, 0.25f}, {20, 0.25f}};
    struct Case {
        const Rewards* config;
        float r;
        int coins;
    };
    // No entries means no coins, whatever the draw.
    const Rewards empty;
    for (const Case& c : {Case{&table, 0.0f, 50}, Case{&table, 0.5f, 50}, Case{&table, 0.5001f, 100},
                          Case{&table, 0.75f, 100}, Case{&table, 0.76f, 200}, Case{&table, 1.0f, 200},
                          Case{&short_, 0.9f, 20}, Case{&empty, 0.3f, 0}})
        EXPECT_EQ(LevelChest::CalculateReward(*c.config, c.r), c.coins) << "r = " << c.r;
}

class LevelChestTest : public Testing::EndLevelFixture {
protected:
    // A chest widget as the end screen's layout makes it, paying 100 coins a chest.
    LevelChest* MakeChest(Rewards rewards = {{100, 1.0f}}) {
        auto* go = Engine::GameObject::Create("Chest");
        auto* chest = go->AddComponent<LevelChest>();
        chest->firstLevelsReward = 3;
        chest->numOfLevelsPerReward = 5;
        chest->rewardConfig = std::move(rewards);
        chest->thisTransform = go->transform();
        chest->fill = Engine::GameObject::Create("Fill", go->transform())->AddComponent<Engine::Image>();
        chest->icon = Engine::GameObject::Create("Icon", go->transform())->transform();
        chest->particle = Engine::GameObject::Create("Particle", go->transform());
        chest->particle->SetActive(false);
        return chest;
    }

    // One classic win as the end screen runs the chest.
    static void Win(LevelChest* chest) {
        chest->OnOpen();
        chest->Progress(0.1f);
        chest->Reward();
    }

    // A closed chest screen may still be found, so it has to be active to count as open.
    static LevelChestBox* OpenChestScreen() {
        LevelChestBox* box = Vantix::ScreenManager::GetScreen<LevelChestBox>();
        return box && box->gameObject()->activeSelf() ? box : nullptr;
    }
};

TEST_F(LevelChestTest, FirstChestTakesFirstLevelsThenEveryLaterOneTheOtherCount) {
    LevelChest* chest = MakeChest();
    std::vector<int> opened;
    for (int win = 1; win <= 13; ++win) {
        Win(chest);
        if (LevelChestBox* box = OpenChestScreen()) {
            opened.push_back(win);
            // Closed at once, or the next win would find it still up and be listed as an opening
            // too.
            box->Close();
        }
        Frames(1);
    }
    // 3, then 3 + 5 = 8, then 8 + 5 = 13. Three chests at 100 coins make the 300 below, and the
    // last one leaves no points over.
    EXPECT_EQ(opened, (std::vector<int>{3, 8, 13}));
    EXPECT_EQ(Vantix::DataManager::Get_Money(), 300);
    EXPECT_EQ(DataManager::Get_LevelChestPoint(), 0);

    auto* gauge = Engine::GameObject::Create("Gauge")->AddComponent<Ostrel::UI::LevelChestDisplay>();
    gauge->fill = Engine::GameObject::Create("Fill")->AddComponent<Engine::Image>();
    gauge->Play();
    EXPECT_EQ(gauge->currentPoint, 0);
    EXPECT_FLOAT_EQ(gauge->fill->fillAmount(), 0.0f);
    Win(chest);
    gauge->Play();
    // The first chest is behind, so one win is now 1 of 5, not 1 of 3.
    EXPECT_FLOAT_EQ(gauge->fill->fillAmount(), 0.2f);
}

TEST_F(LevelChestTest, FullChestPaysOnceAndOpensTheChestScreenEvenWithAnEmptyTable) {
    // One short of the first chest, so the single OnOpen below fills it.
    DataManager::Set_LevelChestPoint(2);
    Vantix::DataManager::Set_Money(40);
    LevelChest* chest = MakeChest({});
    chest->OnOpen();
    EXPECT_TRUE(chest->canClaim);
    EXPECT_TRUE(DataManager::Get_LevelChestCanClaim());
    EXPECT_TRUE(DataManager::Get_LevelChestFirstTime());
    // The points are taken off on opening, before anything is paid. From here on the claim flag is
    // what remembers the chest.
    EXPECT_EQ(DataManager::Get_LevelChestPoint(), 0);
    // The fill still shows the 2 of 3 from before the win; Progress brings it to full.
    EXPECT_FLOAT_EQ(chest->fill->fillAmount(), 2.0f / 3.0f);

    chest->Progress(0.5f);
    EXPECT_TRUE(chest->particle->activeSelf());
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(chest->fill->fillAmount(), 1.0f);

    chest->Reward();
    LevelChestBox* box = OpenChestScreen();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->rewardTitle->text(), "0");
    EXPECT_FALSE(DataManager::Get_LevelChestCanClaim());
    // The flag was cleared by the first call, so this one finds no claim. The empty table draws 0,
    // and the 40 coins stay as they were.
    chest->Reward();
    EXPECT_EQ(Vantix::DataManager::Get_Money(), 40);

    // NoThanks posts this message. The test connects it to the chest, whose NextSetup empties the
    // fill and turns the particle off for the next round.
    Vantix::GlobalHandle::ThePostman::Register("Next Level Chest", [chest] { chest->NextSetup(); });
    box->NoThanks();
    EXPECT_FALSE(chest->particle->activeSelf());
    EXPECT_FLOAT_EQ(chest->fill->fillAmount(), 0.0f);
}

// The chest screen from the jump to the offer, then the claim button's ad answered as scripted.
TEST_F(LevelChestTest, DoubleRewardPaysTwiceMoreOnlyForACompletedAd) {
    struct Case {
        int drawn;
        Testing::AdCalls::Answer answer;
        int coins;          // in all, with the drawn coins paid when the chest opened
        const char* shown;  // the amount on the screen at the end
        bool open;          // the chest screen still up after 3 s
    };
    using A = Testing::AdCalls::Answer;
    // The drawn coins are paid on opening and a completed ad adds twice as much: 120 + 240 = 360,
    // and 1500 + 3000 = 4500. The screen shows the added part, with a dot between thousands. A
    // skipped ad adds nothing but lets the screen close; without an answer it stays up.
    for (const Case& c :
         {Case{120, A::Completed, 360, "240", false}, Case{1500, A::Completed, 4500, "3.000", false},
          Case{120, A::Skipped, 120, "120", false}, Case{120, A::None, 120, "120", true}}) {
        SCOPED_TRACE(c.drawn);
        // Money and chest state must not carry over from one case to the next.
        Engine::World::Reset();
        Engine::MainThread::BindToCurrentThread();
        Install();
        ads->answer = c.answer;
        DataManager::Set_LevelChestPoint(2);
        LevelChest* chest = MakeChest({{c.drawn, 1.0f}});
        int resets = 0;
        Vantix::GlobalHandle::ThePostman::Register("Next Level Chest", [&resets] { ++resets; });
        Win(chest);
        LevelChestBox* box = OpenChestScreen();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->block->activeSelf());
        // Long enough for the opening animation to end: the block is gone, the refusal button is
        // there and the reward has moved to its place.
        Seconds(4.0f);
        EXPECT_FALSE(box->block->activeSelf());
        EXPECT_TRUE(box->nothanksButton->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(box->rewardRect->anchoredPosition().y, 400.0f);

        Tap(box->claimButton->transform());
        // The chest is told to reset by the tap itself, so the count is 1 even where the ad is
        // skipped or never answers.
        EXPECT_EQ(resets, 1);
        EXPECT_EQ(ads->rewarded, std::vector<std::string>{"DoubleReward"});
        Seconds(3.0f);
        EXPECT_EQ(Vantix::DataManager::Get_Money(), c.coins);
        EXPECT_EQ(box->rewardTitle->text(), c.shown);
        EXPECT_EQ(box->gameObject()->activeSelf(), c.open);
        EXPECT_EQ(box->x2RewardIcon->activeSelf(), c.answer == A::Completed);
    }
}

// A run killed after the win that filled the chest, or after its payment: the restart's
// settlement and the chest pay the drawn coins once between them.
TEST_F(LevelChestTest, CoinsArePaidExactlyOnceAcrossAKillAndRestart) {
    for (bool paidBeforeKill : {false, true}) {
        SCOPED_TRACE(paidBeforeKill);
        // The process id and the pass number keep runs side by side out of each other's stored
        // data.
        const std::string dir = ::testing::TempDir() + "chest-restart-" + std::to_string(paidBeforeKill) +
                                std::to_string(::getpid());
        std::filesystem::remove_all(dir);
        Engine::World::Reset();
        Engine::MainThread::BindToCurrentThread();
        // Points the stored values at this directory. It comes after the reset and before anything
        // is read or written.
        Engine::PlayerPrefs::Initialize(dir);
        Install();
        DataManager::Set_LevelChestPoint(2);
        LevelChest* chest = MakeChest({{150, 1.0f}});
        chest->OnOpen();
        // Without this call the drawn 150 are noted but unpaid, and the restart has to pay them.
        // With it they are paid, and the restart must add nothing.
        if (paidBeforeKill) chest->Reward();
        Frames(1);
        // What is flushed here is all that the next run knows; if it failed, the checks below
        // would mean nothing.
        ASSERT_TRUE(Engine::PlayerPrefs::Flush());

        // The second restart shows that the settlement was itself stored: the total is still 150.
        for (int restart = 0; restart < 2; ++restart) {
            Engine::World::Reset();
            Engine::MainThread::BindToCurrentThread();
            Engine::PlayerPrefs::Initialize(dir);
            Install();
            Engine::GameObject::Create("Start")->AddComponent<Ostrel::Manager::OpenDataHandle>();
            // This chest's own table would draw 100, so a further payment from it would show in
            // the total.
            MakeChest()->Reward();
            Frames(1);
            ASSERT_TRUE(Engine::PlayerPrefs::Flush());
            EXPECT_EQ(Vantix::DataManager::Get_Money(), 150);
            EXPECT_FALSE(DataManager::Get_LevelChestCanClaim());
        }
        Engine::World::Reset();
        std::filesystem::remove_all(dir);
    }
}

TEST_F(LevelChestTest, InfoScreensTellTheLevelsLeft) {
    struct Case {
        int point;
        bool firstTime;
        const char* text;
    };
    // The first-time flag is only ever set, so the cases without it come first.
    for (const Case& c :
         {Case{0, false, "Unlockable after completing 3 more levels"}, Case{3, false, "Unlockable"},
          Case{4, true, "Unlockable after completing 1 more level"}, Case{6, true, ""}}) {
        SCOPED_TRACE(c.point);
        DataManager::Set_LevelChestPoint(c.point);
        if (c.firstTime) DataManager::Set_LevelChestFirstTime();
        // Both screens are opened after the values are stored, and they must word the same state
        // alike.
        auto* home = Vantix::ScreenManager::OpenScreen<Ostrel::Box::LevelChestInfoHomeBox>();
        auto* endgame = Vantix::ScreenManager::OpenScreen<Ostrel::Box::LevelChestInfoEndgameBox>();
        ASSERT_NE(home, nullptr);
        ASSERT_NE(endgame, nullptr);
        EXPECT_EQ(home->infomationText->text(), c.text);
        EXPECT_EQ(endgame->infomationText->text(), c.text);
        home->Close();
        endgame->Close();
    }
}

}  // namespace
