/*
 * Drives a Timer component frame by frame and checks in which frame its end event and its
 * repeating small action are raised. The fixture's listener notes the current frame number, so
 * tests compare lists of frames rather than elapsed time. A frame lasts about 0.011 s, and the
 * lengths are chosen to fall between two frame boundaries so that rounding cannot move an event.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/data/Timer.h"
#include "tests/support/WorldFixture.h"

namespace {

class TimerTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        timer = Engine::GameObject::Create("timer")->AddComponent<Timer>();
        timer->AddTimerFinishedListener([this] { finishedAt.push_back(frame); });
    }
    // Steps one frame at a time so that events can be pinned to their frame.
    void Step(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted up before the frame runs, so an event raised in the first frame is recorded
            // as 1.
            ++frame;
            Frames(1);
        }
    }
    Timer* timer = nullptr;
    int frame = 0;
    std::vector<int> finishedAt;
};

TEST_F(TimerTest, ALengthOfZeroDoesNotStart) {
    timer->Run();
    EXPECT_FALSE(timer->Running());
    EXPECT_FALSE(timer->Finished());
    Step(3);
    EXPECT_TRUE(finishedAt.empty());
}

TEST_F(TimerTest, DurationIsFixedWhileRunningButAddTimeLengthensTheCountdown) {
    timer->SetDuration(0.05f);
    timer->Run();
    // Ignored because the timer is running; AddTime below still extends the countdown, to 0.05 +
    // 0.055 = 0.105 s, which is passed in frame 10.
    timer->SetDuration(10);
    EXPECT_EQ(timer->Duration(), 0.05f);
    timer->AddTime(0.055f);
    Step(5);  // 0.056 s: past the first length, short of the second
    EXPECT_TRUE(finishedAt.empty());
    EXPECT_NEAR(timer->SecondsLeft(), 0.105f - 5 * kDelta, 1e-5f);
    Step(5);
    EXPECT_EQ(finishedAt, std::vector<int>{10});
}

TEST_F(TimerTest, TheEndIsRaisedOnceAndTheSmallActionStillRunsInThatFrame) {
    std::vector<int> miniAt;
    timer->SetDuration(0.065f);
    timer->SetMiniAction([&] { miniAt.push_back(frame); }, 0.025f);
    timer->Run();
    Step(10);
    EXPECT_EQ(finishedAt, std::vector<int>{6});
    // The small action counts afresh from the frame it fired in. 0.025 s is passed in frame 3, and
    // three more frames lead to 6; carrying the remainder over would have fired in frame 5.
    // Nothing follows in frame 9 because the timer has ended.
    EXPECT_EQ(miniAt, (std::vector<int>{3, 6}));
    EXPECT_TRUE(timer->Finished());
    EXPECT_LT(timer->SecondsLeft(), 0);
}

TEST_F(TimerTest, ResumeAfterTheEndCountsOnAndRaisesAgainNextFrame) {
    timer->SetDuration(0.02f);
    timer->Run();
    Step(3);
    ASSERT_EQ(finishedAt, std::vector<int>{2});
    // Resume keeps the elapsed time, which is already past the length, so the very next frame
    // raises the end again.
    timer->Resume();
    EXPECT_TRUE(timer->Running());
    Step(1);
    EXPECT_EQ(finishedAt, (std::vector<int>{2, 4}));
}

TEST_F(TimerTest, PauseReadsAsFinishedAndStopEndsEverything) {
    timer->SetDuration(1);
    timer->Run();
    Step(1);
    timer->Pause();
    EXPECT_TRUE(timer->Finished());
    float left = timer->SecondsLeft();
    Step(3);
    EXPECT_EQ(timer->SecondsLeft(), left);
    timer->Stop();
    // Stop forgets the run, so Resume has nothing to continue, unlike after Pause.
    timer->Resume();
    EXPECT_FALSE(timer->Running());
    EXPECT_FALSE(timer->Finished());
}

TEST_F(TimerTest, AListenerMayDestroyTheTimerOutright) {
    timer->ClearFinishedListener();
    int minis = 0;
    timer->AddTimerFinishedListener([this] { Engine::Object::DestroyImmediate(timer->gameObject()); });
    // Both lengths are passed in the first frame. The end event comes first and destroys the
    // timer, so the small action due in that same frame must not run.
    timer->SetMiniAction([&] { ++minis; }, 0.01f);
    timer->SetDuration(0.01f);
    timer->Run();
    Step(2);
    EXPECT_EQ(Engine::GameObject::Find("timer"), nullptr);
    EXPECT_EQ(minis, 0);
}

}  // namespace
