/*
 * Plays the end-of-level screens through their timed sequences, for classic wins and for challenge
 * wins. A test stores the progress, opens the screen through ScreenManager, advances the time and
 * checks scales, texts, stored values and recorded calls on the way. Opening already moves the
 * level on and counts the win; the animations then show it, and the Next button merely starts the
 * level that is waiting. The elapsed times add up within a test, so changing one wait shifts the
 * checks after it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/data/DataManager.h"
#include "screens/endlevel/EndChallengeBox.h"
#include "screens/endlevel/EndgameBox.h"
#include "screens/endlevel/LevelChest.h"
#include "screens/endlevel/LevelChestBox.h"
#include "screens/endlevel/LevelChestInfoEndgameBox.h"
#include "screens/endlevel/ReachLevelBase.h"
#include "tests/screens/endlevel/EndLevelFixture.h"

namespace {

using Ostrel::Box::EndgameBox;
using Ostrel::Manager::DataManager;

// Gives null both when the screen was never made and when it exists but is inactive, since a
// closed screen may still be found by GetScreen.
template <typename Box>
Box* Shown() {
    Box* box = Vantix::ScreenManager::GetScreen<Box>();
    return box && box->gameObject()->activeSelf() ? box : nullptr;
}

using EndgameBoxTest = Testing::EndLevelFixture;

// The fifth level (index 4) won, with the passed count already raised to 4 by the play screen.
TEST_F(EndgameBoxTest, SequenceMovesTheLevelOnOnceGrowsChestAndTracksAndNextBuildsTheNextLevel) {
    DataManager::Set_CurrentLevel(4);
    DataManager::Plus_PassLevel(4);
    EndgameBox* box = Vantix::ScreenManager::OpenScreen<EndgameBox>();
    ASSERT_NE(box, nullptr);
    // Stored levels count from zero and the title from one: index 4 was won, opening raises it to
    // 5, and the button reads "Level 6".
    EXPECT_EQ(box->nextButton->title->text(), "Level 6");
    EXPECT_EQ(DataManager::Get_CurrentLevel(), 5);
    EXPECT_EQ(play->classicNext, 1);
    EXPECT_EQ(DataManager::Get_LevelChestPoint(), 1);
    EXPECT_TRUE(box->block->activeSelf());
    EXPECT_FLOAT_EQ(box->nextButton->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(box->levelChest->thisTransform->localScale().x, 0.0f);
    // The track opens on the count before this win, 3 of 5, although 4 is already stored, so that
    // the step to 4 can be seen.
    EXPECT_EQ(box->reachPencil->progressText->text(), "3/5");

    // Opening 0.25 s, entrance 1 s: the tracks have moved by the level just passed.
    Seconds(1.35f);
    EXPECT_NEAR(box->levelChest->thisTransform->localScale().x, 1.1f, 1e-4f);
    // Angles are read back between 0 and 360, so 335 is a tilt of -25 degrees.
    EXPECT_NEAR(box->reachPencil->rewardTransform->localEulerAngles().z, 335.0f, 0.1f);
    EXPECT_EQ(box->reachPencil->progressText->text(), "4/5");
    EXPECT_EQ(box->reachPencil->targetText->text(), "Complete 1 more level");
    EXPECT_EQ(box->reachBg->progressText->text(), "4/5");
    EXPECT_TRUE(box->block->activeSelf());

    Seconds(1.5f);
    // The slider keeps a margin of 0.05 at both ends: 4 of 5 gives 0.05 + 0.72 = 0.77.
    EXPECT_NEAR(box->reachPencil->slider->value(), 0.05f + 0.9f * 4 / 5, 1e-5f);
    // The first chest takes three wins, and one point fills a third of it.
    EXPECT_FLOAT_EQ(box->levelChest->fill->fillAmount(), 1.0f / 3.0f);
    EXPECT_FALSE(box->block->activeSelf());
    EXPECT_NEAR(box->nextButton->transform()->localScale().x, 1.0f, 0.15f);
    EXPECT_EQ(Shown<Ostrel::Box::LevelChestBox>(), nullptr);

    // The tap can reach the button now that the block is down. It starts the next level, and
    // classicNext stays at 1 because the level was already stepped on opening.
    Tap(box->nextButton->transform());
    EXPECT_EQ(play->classicPlay, 1);
    EXPECT_EQ(play->classicNext, 1);
    EXPECT_EQ(Shown<EndgameBox>(), nullptr);
    EXPECT_EQ(ads->interstitials.size(), DataManager::CanShowInter() ? 1u : 0u);
}

TEST_F(EndgameBoxTest, BackgroundTrackEntersEarlierWhenThePenTrackIsDone) {
    for (bool penDone : {false, true}) {
        SCOPED_TRACE(penDone);
        // Each pass needs a new world, with the thread bound and the boxes and services installed
        // again before anything is opened.
        Engine::World::Reset();
        Engine::MainThread::BindToCurrentThread();
        Install();
        DataManager::Plus_PassLevel(1);
        // The pen table has rows 0 to 2, so index 3 is past its end and the track counts as done.
        if (penDone) DataManager::Set_ReachPencilIndex(3);
        EndgameBox* box = Vantix::ScreenManager::OpenScreen<EndgameBox>();
        EXPECT_FLOAT_EQ(box->secondDelay, penDone ? 0.15f : 0.30f);
        // The opening's 0.25 s and 0.2 s of the entrance.
        Seconds(0.45f);
        EXPECT_EQ(box->reachPencil->gameObject()->activeSelf(), !penDone);
        EXPECT_EQ(box->reachBg->thisTransform->localScale().x > 0, penDone);
    }
}

// The block stays up until the chest has paid: the chest's info button cannot be reached before
// that, and every opening puts the block up again.
TEST_F(EndgameBoxTest, BlockHoldsUntilTheFullChestHasPaidOnEveryOpening) {
    // Two points are stored, so the win counted on opening is the third and fills the first chest.
    DataManager::Set_LevelChestPoint(2);
    EndgameBox* box = Vantix::ScreenManager::OpenScreen<EndgameBox>();
    Engine::Transform* info = box->levelChest->transform()->Find("InfoButton");
    ASSERT_NE(info, nullptr);
    Seconds(1.5f);
    // This tap falls on the block. The same tap further down opens the info screen.
    Tap(info);
    EXPECT_EQ(Shown<Ostrel::Box::LevelChestInfoEndgameBox>(), nullptr);
    Seconds(1.5f);
    auto* chest = Shown<Ostrel::Box::LevelChestBox>();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(Vantix::DataManager::Get_Money(), DataManager::Get_LevelChestReward());
    EXPECT_FALSE(DataManager::Get_LevelChestCanClaim());
    // The chest screen has to go first, as it lies over the end screen and its info button.
    chest->NoThanks();
    chest->Close();

    Tap(info);
    auto* infoBox = Shown<Ostrel::Box::LevelChestInfoEndgameBox>();
    ASSERT_NE(infoBox, nullptr);
    // Play on the info screen is another way to the next level: it closes the end screen and
    // starts the level, with no interstitial.
    infoBox->Play();
    EXPECT_EQ(Shown<EndgameBox>(), nullptr);
    EXPECT_EQ(play->classicPlay, 1);
    EXPECT_TRUE(ads->interstitials.empty());
    infoBox->Close();

    box = Vantix::ScreenManager::OpenScreen<EndgameBox>();
    EXPECT_TRUE(box->block->activeSelf());
}

TEST_F(EndgameBoxTest, ChallengeWinPaysOnEveryOpeningAndNextLeavesThroughTheCloseAnimation) {
    auto* box = Vantix::ScreenManager::OpenScreen<Ostrel::Box::EndChallengeBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->nextButton->title->text(), "Level 2");
    EXPECT_EQ(play->challengeNext, 1);
    // Opening pays 50 and steps the challenge level, which is why the second opening below shows
    // "Level 3" and a total of 100.
    EXPECT_EQ(Vantix::DataManager::Get_Money(), 50);
    EXPECT_EQ(box->rewardText->text(), "50");
    Seconds(0.7f);
    EXPECT_NEAR(box->nextButton->transform()->localScale().x, 1.0f, 0.15f);
    box->NextButton();
    EXPECT_EQ(play->challengePlay, 1);
    // Still within the close animation, when the screen is there and its handler can be called
    // again.
    Seconds(0.05f);
    box->NextButton();
    EXPECT_EQ(play->challengePlay, 1) << "a second press while it leaves builds nothing more";
    Seconds(0.3f);
    EXPECT_EQ(Shown<Ostrel::Box::EndChallengeBox>(), nullptr);

    box = Vantix::ScreenManager::OpenScreen<Ostrel::Box::EndChallengeBox>();
    EXPECT_EQ(box->nextButton->title->text(), "Level 3");
    EXPECT_EQ(Vantix::DataManager::Get_Money(), 100);
}

}  // namespace
