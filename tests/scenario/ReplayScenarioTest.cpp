/*
 * Records a short play into a tape, replays the tape in a second data folder and compares what the
 * two runs stored. Both runs happen in one process, so the first must be stopped, its files read
 * and the world reset before the second starts. Progress has to match as a whole, while analytics
 * are checked by event name.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/SolutionStroke.h"
#include "engine/backend/Input.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/MainThread.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/level/Level.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

using Ostrel::App::CommandLine;
using Ostrel::Manager::GameController;

// Builds an argv with the program name first, as Parse expects. The pointers lead into `flags`,
// which lives until this function returns.
CommandLine Options(std::vector<std::string> flags) {
    std::vector<const char*> argv{"ostrel"};
    for (const auto& f : flags) argv.push_back(f.c_str());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

// A play recorded through the input path (two wins, a hint through its rewarded ad and a win, then
// a lifted finger that loses) and replayed headless from the same data folder stores the same
// progress and reports the same play.
class ReplayScenarioTest : public Testing::WorldFixture {
protected:
    // The log is closed while the temporary folders, which are members of the fixture, still
    // exist.
    void TearDown() override {
        Engine::Debug::CloseLogFile();
        WorldFixture::TearDown();
    }
    // Both folders start from these prefs; a different start could make the stored progress differ
    // even with a faithful replay.
    static constexpr const char* kPrefs = R"({"format": 1, "ints": {"PLAY_TUTORIAL_YET": 1}})";
    Testing::TempDir recorded, replayed, tapes;

    // Presses down on the level's first point, follows the solution a little and lifts the finger.
    void LiftMidStroke() {
        // Uses points 0 to 11 of the solution, hence the demand for more than 12. Each move gets
        // its own frame, and the finger lifts where it last moved, well before the end of the
        // path. The two seconds after it let the loss play out.
        GameController* c = GameController::Instance();
        ASSERT_TRUE(c && c->currentLevel.Get() && c->sceneCamera.Get());
        auto path = Ostrel::App::SolutionStroke::ScreenPath(*c->currentLevel.Get(), *c->sceneCamera.Get());
        ASSERT_GT(path.size(), 12u);
        Engine::Input::QueuePointer(0, path[0], Engine::PointerPhase::Down);
        Frames(1);
        for (size_t i = 1; i < 12; ++i) {
            Engine::Input::QueuePointer(0, path[i], Engine::PointerPhase::Move);
            Frames(1);
        }
        Engine::Input::QueuePointer(0, path[11], Engine::PointerPhase::Up);
        Seconds(2.0f);
    }
};

TEST_F(ReplayScenarioTest, Replay_ReproducesTheStoredProgressOfARecordedPlay) {
    const std::string tape = tapes.File("play.jsonl");
    recorded.Write("prefs.json", kPrefs);
    replayed.Write("prefs.json", kPrefs);

    Engine::MainThread::BindToCurrentThread();
    Engine::Input::Install();
    ASSERT_TRUE(Ostrel::App::Start(
        Options({"--headless", "--ads", "fill", "--data-dir", recorded.Path(), "--record", tape}), false));
    ASSERT_EQ(Ostrel::App::Autoplay::Run(3, kDelta), 0);
    LiftMidStroke();
    // The app is stopped before its files are read, so they hold the finished play.
    Ostrel::App::Stop();
    Engine::Debug::CloseLogFile();
    const std::string progress = recorded.Read("prefs.json");
    const std::string events = recorded.Read("analytics_events.jsonl");
    // Leaves no objects of the recorded run for the replay to meet.
    Engine::World::Reset();

    ASSERT_EQ(Ostrel::App::Run(Options({"--headless", "--replay", tape, "--data-dir", replayed.Path()})), 0);
    EXPECT_EQ(replayed.Read("prefs.json"), progress);
    // Each name is sought in both runs: one missing from the recording fails too, instead of
    // making the replay check meaningless.
    for (const char* what : {"\"win_level\"", "\"fail_level\"", "\"HintButton\"", "\"hint\""}) {
        EXPECT_NE(events.find(what), std::string::npos) << what << " was played";
        EXPECT_NE(replayed.Read("analytics_events.jsonl").find(what), std::string::npos)
            << what << " was replayed";
    }
}

}  // namespace
