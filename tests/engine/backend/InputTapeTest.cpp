/*
 * Records a short session of input and frame times to a tape, plays it back through the frame loop
 * and checks that game code sees the same frames again. Seen turns each Update into one string, so
 * two runs compare as lists. Replay resets the world, installs a new watcher, loads the tape and
 * steps until it runs out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/Input.h"
#include "engine/backend/InputTape.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

using namespace Engine;

// What game code saw, frame by frame: the frame's delta, its pointer events and the back key.
class Seen : public Behaviour {
public:
    std::vector<std::string> frames;
    void Update() override {
        // The frame number is part of the text, so a replay matches only if counting restarts with
        // the world.
        std::string f = Format("{0} {1}", Time::FrameCount(), Time::UnscaledDeltaTime());
        for (const PointerEvent& e : Input::PointerEvents())
            f += Format(" p{0}:{1},{2},{3}", e.pointerId, static_cast<int>(e.phase), e.position.x,
                        e.position.y);
        if (Input::GetKeyDown(KeyCode::Escape)) f += " back";
        frames.push_back(f);
    }
};

class InputTapeTest : public Testing::WorldFixture {
protected:
    Testing::TempDir dir;

    Seen* Watch() {
        Input::Install();
        return GameObject::Create("seen")->AddComponent<Seen>();
    }
    std::vector<std::string> Replay(const std::string& file) {
        World::Reset();
        Seen* seen = Watch();
        // An ASSERT would not compile here, as it returns nothing from a function that must return
        // a list.
        EXPECT_TRUE(InputTape::LoadReplay(file));
        float delta = 0;
        // Live input during a replay does not reach the game.
        Input::QueuePointer(3, {1, 1}, PointerPhase::Down);
        while (InputTape::NextDelta(delta)) FrameLoop::Step(delta);
        return seen->frames;
    }
};

TEST_F(InputTapeTest, Replay_FeedsTheRecordedFramesThroughTheInputStage) {
    const std::string file = dir.File("play.jsonl");
    Screen::SetSize(540, 960);
    Seen* seen = Watch();
    ASSERT_TRUE(InputTape::StartRecording(file, {7, 540, 960}));
    // Uneven deltas make a replay at a fixed step show up as a mismatch.
    const float deltas[] = {1 / 90.0f, 1 / 60.0f, 0.05f, 1 / 30.0f, 1 / 90.0f};
    // What is queued before a Step belongs to that frame: press in the second, move in the third,
    // release and back key in the fourth.
    for (int i = 0; i < 5; ++i) {
        if (i == 1) Input::QueuePointer(0, {10.25f, 20.5f}, PointerPhase::Down);
        if (i == 2) Input::QueuePointer(0, {12.125f, 22.0f}, PointerPhase::Move);
        if (i == 3) {
            Input::QueuePointer(0, {12.125f, 22.0f}, PointerPhase::Up);
            Input::QueueKeyDown(KeyCode::Escape);
        }
        FrameLoop::Step(deltas[i]);
    }
    InputTape::StopRecording();
    // Copied now, because Replay resets the world that owns the watcher.
    const std::vector<std::string> recorded = seen->frames;

    EXPECT_EQ(Replay(file), recorded);
    EXPECT_EQ(InputTape::ReplayHeader().seed, 7u);
    EXPECT_FALSE(InputTape::Replaying()) << "the tape ran out";
}

TEST_F(InputTapeTest, Replay_ADamagedLineEndsTheTapeThereWithOneLine) {
    struct Case {
        const char* name;
        const char* line;
    } cases[] = {
        {"not JSON", "{\"frame\":3,"},
        {"a skipped frame", "{\"frame\":4,\"delta\":0.01}"},
        {"a phase", "{\"frame\":2,\"pointer\":0,\"phase\":\"hover\",\"x\":1,\"y\":1}"},
        {"a negative delta", "{\"frame\":3,\"delta\":-1}"},
        {"a huge screen", "{\"frame\":2,\"screen\":[100000,5]}"},
    };
    // The bad line comes third, with a good frame 3 after it. Seeing exactly two frames shows that
    // the start still plays and that reading does not pick up again after the damage.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.File("damaged.jsonl");
        dir.Write("damaged.jsonl",
                  std::string("{\"frame\":1,\"delta\":0.01}\n{\"frame\":2,\"delta\":0.02}\n") + c.line +
                      "\n{\"frame\":3,\"delta\":0.03}\n");
        LogCapture log;
        EXPECT_EQ(Replay(file).size(), 2u);
        EXPECT_EQ(log.Count("line 3: not a frame, pointer, key or screen line; the replay ends there"), 1);
    }
}

}  // namespace
