/*
 * Tests the end screen's two reward tracks and the award box they open. A test stores the passed
 * levels first, because OnOpen reads that count; Progress then brings the display up to it, and
 * Reward hands over the item and puts LevelSkinBox up. Answering the box for a pen posts a message
 * on which the track can go to its next step. Stored counts, card states and the message bus are
 * shared by these parts, so listeners are registered before the call they watch.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/messages/ThePostman.h"
#include "gameplay/data/ItemInShopStruct.h"
#include "screens/endlevel/LevelSkinBox.h"
#include "screens/endlevel/ReachLevelBackground.h"
#include "screens/endlevel/ReachLevelPencil.h"
#include "tests/screens/endlevel/EndLevelFixture.h"

namespace {

using Ostrel::Box::LevelSkinBox;
using Ostrel::Manager::DataManager;
using Ostrel::OEnum::ItemShopState;
using Ostrel::UI::ReachLevelBase;

class ReachLevelTest : public Testing::EndLevelFixture {
protected:
    // A track as the end screen's layout makes it.
    template <typename Track>
    Track* MakeTrack() {
        auto* go = Engine::GameObject::Create("Track");
        auto* track = go->AddComponent<Track>();
        track->thisTransform = go->transform();
        track->reachLevelData =
            std::is_same_v<Track, Ostrel::UI::ReachLevelPencil> ? data.pencil : data.background;
        track->shopData = data.shop;
        track->slider = Engine::GameObject::Create("Slider", go->transform())->AddComponent<Engine::Slider>();
        track->progressText =
            Engine::GameObject::Create("Progress", go->transform())->AddComponent<Engine::Label>();
        track->targetText =
            Engine::GameObject::Create("Target", go->transform())->AddComponent<Engine::Label>();
        track->icon = Engine::GameObject::Create("Icon", go->transform())->AddComponent<Engine::Image>();
        return track;
    }

    // Null covers two cases, no box made yet and a box that exists but is inactive.
    static LevelSkinBox* ShownSkin() {
        LevelSkinBox* box = Vantix::ScreenManager::GetScreen<LevelSkinBox>();
        return box && box->gameObject()->activeSelf() ? box : nullptr;
    }

    // Shop messages as "index:state".
    std::vector<std::string> ListenToShop(const char* message) {
        Vantix::GlobalHandle::ThePostman::Register(
            message, [this](const Ostrel::OStruct::ItemInShopStruct& item) {
                // The state is written as its number: in these tests 1 goes with Owned and 0 with
                // Choosed, so "3:1" says that item 3 became owned.
                shop.push_back(std::to_string(item.index) + ":" + std::to_string(item.state));
            });
        return {};
    }
    std::vector<std::string> shop;
};

// Both tracks with the same first step at 5 levels; the count is the stored passed levels when
// the end screen opens (it already holds the level just won).
TEST_F(ReachLevelTest, TracksShowTheLevelJustPassedAndReachTheStepAtOrPastItsThreshold) {
    // OnOpen shows one level fewer than is stored and Progress adds it: with 3 passed, before is
    // "2/5" and after is "3/5".
    struct Case {
        int passed;
        const char* before;
        const char* after;
        const char* target;
        // The bar covers 0.05 to 0.95 over a step, so 3 of 5 ends at 0.05 + 0.54 = 0.59. Past the
        // threshold it stops at 1, where 6 of 5 would give 1.13.
        float sliderEnd;
        bool reached;
    };
    for (bool pen : {true, false}) {
        for (const Case& c : {Case{3, "2/5", "3/5", "Complete 2 more levels", 0.05f + 0.9f * 3 / 5, false},
                              Case{4, "3/5", "4/5", "Complete 1 more level", 0.05f + 0.9f * 4 / 5, false},
                              Case{5, "4/5", "5/5", "Complete!", 0.95f, true},
                              // One increment was never shown (a kill before the end screen).
                              Case{6, "5/5", "6/5", "", 1.0f, true}}) {
            SCOPED_TRACE(std::string(pen ? "pen " : "background ") + c.before);
            // Each case needs a fresh start because Plus_PassLevel adds to the stored count: the
            // second case expects 4, not 3 + 4.
            Engine::World::Reset();
            Engine::MainThread::BindToCurrentThread();
            Install();
            DataManager::Plus_PassLevel(c.passed);
            ReachLevelBase* track =
                pen ? static_cast<ReachLevelBase*>(MakeTrack<Ostrel::UI::ReachLevelPencil>())
                    : MakeTrack<Ostrel::UI::ReachLevelBackground>();
            track->OnOpen();
            EXPECT_FALSE(track->Done());
            EXPECT_EQ(track->progressText->text(), c.before);
            track->Progress(0.5f);
            Seconds(0.6f);
            EXPECT_EQ(track->progressText->text(), c.after);
            EXPECT_EQ(track->targetText->text(), c.target);
            EXPECT_NEAR(track->slider->value(), c.sliderEnd, 1e-5f);
            // Index 1 is the step at 5 levels. Reaching it moves the index to 2 and raises the
            // claim flag; 6 passed levels still move it by a single step.
            EXPECT_EQ(pen ? DataManager::Get_ReachPencilIndex() : DataManager::Get_ReachBgIndex(),
                      c.reached ? 2 : 1);
            EXPECT_EQ(pen ? DataManager::Get_ReachPencilCanClaim() : DataManager::Get_ReachBgCanClaim(),
                      c.reached);
        }
    }
}

// The argument is the threshold minus the passed levels, so it can fall below zero: 6 passed of 5
// gives -1 and an empty text.
TEST_F(ReachLevelTest, TargetTextByLevelsLeft) {
    struct Case {
        int left;
        const char* text;
    };
    for (const Case& c : {Case{7, "Complete 7 more levels"}, Case{2, "Complete 2 more levels"},
                          Case{1, "Complete 1 more level"}, Case{0, "Complete!"}, Case{-1, ""}})
        EXPECT_EQ(ReachLevelBase::TargetText(c.left), c.text) << c.left;
}

// The pen table [(0, 0), (5, 3), (12, 7)] from its first award to the end of the table.
TEST_F(ReachLevelTest, PenStepGrantsItsPenThenShowsTheNextStepAndHidesAfterTheLast) {
    ListenToShop("Update A Pen In Shop");
    int nextPen = 0;
    auto* track = MakeTrack<Ostrel::UI::ReachLevelPencil>();
    // The test answers the message with NextSetup, which carries the track to its next row. The
    // handler holds nextPen and track by reference, so both must be alive whenever the message is
    // posted.
    Vantix::GlobalHandle::ThePostman::Register("Next Reach Pen", [&] {
        ++nextPen;
        track->NextSetup();
    });
    DataManager::Plus_PassLevel(5);
    track->OnOpen();
    EXPECT_TRUE(track->canClaim);
    track->Reward();
    EXPECT_EQ(DataManager::Get_PenCard(*data.shop, 3), ItemShopState::Owned);
    EXPECT_EQ(shop, std::vector<std::string>{"3:1"});
    LevelSkinBox* skin = ShownSkin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->title->text(), "New Pen");
    EXPECT_EQ(skin->skinIndex, 3);
    // The first Reward spends the claim, so repeating it posts no second shop message.
    track->Reward();
    EXPECT_EQ(shop.size(), 1u);

    Tap(skin->gameObject()->transform()->Find("Content/UseButton"));
    EXPECT_EQ(nextPen, 1);
    EXPECT_EQ(ShownSkin(), nullptr);
    // Counting restarts from the step just taken: the next row is at 12 and 5 levels are passed,
    // which leaves 7 to go and the bar at its 0.05 start.
    EXPECT_EQ(track->progressText->text(), "0/7");
    EXPECT_EQ(track->targetText->text(), "Complete 7 more levels");
    EXPECT_FLOAT_EQ(track->slider->value(), 0.05f);

    DataManager::Plus_PassLevel(7);
    track->OnOpen();
    track->Reward();
    ASSERT_NE(ShownSkin(), nullptr);
    ShownSkin()->NoThanks();
    EXPECT_FLOAT_EQ(track->transform()->localScale().x, 0.0f);
    track->OnOpen();
    EXPECT_TRUE(track->Done());
    const std::string shown = track->progressText->text();
    track->Progress(0.5f);
    EXPECT_EQ(track->progressText->text(), shown);
}

TEST_F(ReachLevelTest, UsingAnAwardChoosesItAndDecliningKeepsItOwned) {
    ListenToShop("Update A Pen In Shop");
    LevelSkinBox::Award(3, true);
    LevelSkinBox* skin = ShownSkin();
    ASSERT_NE(skin, nullptr);
    // Stores by hand the state that Reward leaves behind. Neither this nor Award posts a shop
    // message, as the two-entry list below shows.
    DataManager::Set_PenCard(3, ItemShopState::Owned);
    skin->Use();
    EXPECT_EQ(DataManager::Get_PenIndex(), 3);
    EXPECT_EQ(DataManager::Get_PenCard(*data.shop, 3), ItemShopState::Choosed);
    EXPECT_EQ(DataManager::Get_PenCard(*data.shop, 0), ItemShopState::Owned);
    // The pen in use goes back to owned before the new one is chosen, so item 0 is reported ahead
    // of item 3.
    EXPECT_EQ(shop, (std::vector<std::string>{"0:1", "3:0"}));
    ASSERT_EQ(play->sparkles.size(), 1u);
    EXPECT_EQ(play->sparkles[0], data.shop->pensInShop[3].dotColor);
    skin->Close();

    LevelSkinBox::Award(2, false);
    DataManager::Set_BGCard(2, ItemShopState::Owned);
    ShownSkin()->NoThanks();
    EXPECT_EQ(DataManager::Get_BGIndex(), 0);
    EXPECT_EQ(DataManager::Get_BGCard(*data.shop, 2), ItemShopState::Owned);
    EXPECT_EQ(play->resetBackground, 0);
}

// Both tracks reach a step on one win: the pen award shows first, the background award once the
// pen's screen has been answered, and each can be used.
TEST_F(ReachLevelTest, TwoAwardsOnOneWinShowOneAfterTheOther) {
    auto* pen = MakeTrack<Ostrel::UI::ReachLevelPencil>();
    auto* bg = MakeTrack<Ostrel::UI::ReachLevelBackground>();
    DataManager::Plus_PassLevel(5);
    pen->OnOpen();
    bg->OnOpen();
    pen->Reward();
    // The box is already up with the pen, so this award waits in it and PendingCount becomes 1.
    bg->Reward();
    LevelSkinBox* skin = ShownSkin();
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->isPen);
    EXPECT_EQ(skin->title->text(), "New Pen");
    EXPECT_EQ(skin->PendingCount(), 1);

    Tap(skin->transform()->Find("Content/UseButton"));
    // The held award appears within two frames of the answer and in the same box object, so title,
    // index and icons must all be switched over.
    Frames(2);
    ASSERT_EQ(ShownSkin(), skin);
    EXPECT_FALSE(skin->isPen);
    EXPECT_EQ(skin->skinIndex, 2);
    EXPECT_EQ(skin->title->text(), "New Background");
    EXPECT_TRUE(skin->iconBg->gameObject()->activeSelf());
    EXPECT_FALSE(skin->iconPen->gameObject()->activeSelf());

    Tap(skin->transform()->Find("Content/UseButton"));
    Frames(2);
    EXPECT_EQ(ShownSkin(), nullptr);
    EXPECT_EQ(DataManager::Get_PenIndex(), 3);
    EXPECT_EQ(DataManager::Get_BGIndex(), 2);
    EXPECT_EQ(play->resetBackground, 1);
}

}  // namespace
