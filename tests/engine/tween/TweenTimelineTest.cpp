/*
 * Pins down when tweens and sequences read their start values, which value they show after a given
 * time, and in which order they call back. Tests build tweens on a shared "mover" object and
 * advance the frame loop by exact steps, mostly quarter seconds, so the expected values can be
 * worked out by hand. Callbacks append to a log or bump counters, which are compared after the
 * steps. Later tests cover handles, ownership, clocks, paths, rotation and rejected input.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Anim.h"
#include "engine/tween/Motion.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

class TweenTimeline : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        go = GameObject::Create("mover");
        t = go->transform();
    }
    // Runs one frame of exactly dt seconds, where the fixture's Seconds and Frames leave the frame
    // length to the fixture.
    static void Step(float dt) { FrameLoop::Step(dt); }
    // Makes a callback that appends s to the log when it runs. The string is copied into the
    // callback, but the fixture is held by pointer, so the callback must not run after the test
    // has ended.
    std::function<void()> Note(std::string s) {
        return [this, s] { log.push_back(s); };
    }

    GameObject* go = nullptr;
    Transform* t = nullptr;
    std::vector<std::string> log;
};

// One looping tween from 0 to 1 and the value it should show after each step.
struct LoopRow {
    const char* name;
    LoopMode mode;
    Ease ease;
    std::vector<float> values;  // after each 0.25 s step over three 1 s cycles
};

TEST_F(TweenTimeline, LoopModes_FollowTheirTimeline) {
    // The fourth value of a row falls exactly on a cycle's end. Restart already shows the next
    // cycle's 0 there, while the last cycle stays on its end value. The way back differs by mode:
    // a quarter into it, an in-quad yoyo gives 0.75^2 = 0.5625, but a rewind gives 1 - 0.25^2 =
    // 0.9375.
    const std::vector<LoopRow> rows = {
        {"restart",
         LoopMode::Restart,
         Ease::Linear,
         {.25f, .5f, .75f, 0, .25f, .5f, .75f, 0, .25f, .5f, .75f, 1}},
        {"yoyo", LoopMode::Yoyo, Ease::Linear, {.25f, .5f, .75f, 1, .75f, .5f, .25f, 0, .25f, .5f, .75f, 1}},
        {"incremental",
         LoopMode::Incremental,
         Ease::Linear,
         {.25f, .5f, .75f, 1, 1.25f, 1.5f, 1.75f, 2, 2.25f, 2.5f, 2.75f, 3}},
        // Yoyo mirrors the curve in time on the way back; rewind plays it afresh towards the start.
        {"yoyo in-quad",
         LoopMode::Yoyo,
         Ease::InQuad,
         {.0625f, .25f, .5625f, 1, .5625f, .25f, .0625f, 0, .0625f, .25f, .5625f, 1}},
        {"rewind in-quad",
         LoopMode::Rewind,
         Ease::InQuad,
         {.0625f, .25f, .5625f, 1, .9375f, .75f, .4375f, 0, .0625f, .25f, .5625f, 1}},
    };
    for (const LoopRow& row : rows) {
        SCOPED_TRACE(row.name);
        float value = -1;
        int steps = 0, completes = 0, kills = 0;
        Motion::Value(go, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
            .Ease(row.ease)
            .Loops(3, row.mode)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; })
            .OnKill([&] { ++kills; });
        for (size_t i = 0; i < row.values.size(); ++i) {
            Step(0.25f);
            EXPECT_NEAR(value, row.values[i], 1e-5f) << "after step " << i + 1;
            // Four steps make one cycle, so the count goes up on steps 4, 8 and 12, in the same
            // frame that reaches the boundary.
            EXPECT_EQ(steps, static_cast<int>((i + 1) / 4));
        }
        EXPECT_EQ(completes, 1);
        // A tween that runs out by itself reports its kill as well as its completion, once each.
        EXPECT_EQ(kills, 1);
        EXPECT_EQ(TweenRunner::AliveCount(), 0);
    }
}

// A single long frame crosses two cycle ends: 0.25 + 2.5 = 2.75 s leaves the tween 0.75 into its
// third cycle. Both crossed ends must still be reported, each with the value of that end already
// set. For the yoyo these are 1 and then 0, and the third cycle runs forwards again.
TEST_F(TweenTimeline, Hitch_WrapsLoopsAndReportsEveryStepCompletion) {
    struct Row {
        LoopMode mode;
        std::vector<float> atSteps;  // the value each step completion sees
        float wrapped;
    };
    const std::vector<Row> rows = {{LoopMode::Restart, {1, 1}, .75f}, {LoopMode::Yoyo, {1, 0}, .75f}};
    // Without the higher limit the 2.5 s frame could be cut short and cross fewer cycle ends.
    Time::SetMaximumDeltaTime(5);
    for (const Row& row : rows) {
        float value = -1;
        std::vector<float> seen;
        Motion::Value(go, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
            .Ease(Ease::Linear)
            .Loops(5, row.mode)
            .OnStepComplete([&] { seen.push_back(value); });
        Step(0.25f);
        Step(2.5f);
        EXPECT_EQ(seen, row.atSteps);
        EXPECT_NEAR(value, row.wrapped, 1e-5f);
        // Five loops are not over after 2.75 s. The tween holds references to this pass's locals,
        // so it has to be gone before they are.
        Motion::Kill(go);
    }
}

// Timeline: A runs from 0 to 1 s, the callback fires at 1 s, B runs from 1 to 2 s, D starts with B
// and ends at 1.5 s, and C is inserted from 0.5 to 1 s. The children are built first and handed
// over as handles, and the sequence then drives them.
TEST_F(TweenTimeline, Sequence_RunsAppendJoinInsertAndCallbacksOnTime) {
    auto* d = t;
    Motion::Tween a =
        Motion::LocalMoveX(t, 1, 1).Ease(Ease::Linear).OnStart(Note("A start")).OnComplete(Note("A done"));
    Motion::Tween b =
        Motion::LocalMoveX(t, 3, 1).Ease(Ease::Linear).OnStart(Note("B start")).OnComplete(Note("B done"));
    float c = -1;
    Motion::Tween ct = Motion::Value(go, 0.0f, 1.0f, 0.5f, [&](float v) { c = v; })
                           .Ease(Ease::Linear)
                           .OnStart(Note("C start"));
    Motion::Tween dt = Motion::Scale(d, 2.0f, 0.5f).Ease(Ease::Linear).OnStart(Note("D start"));
    Motion::NewSequence(go)
        .Ease(Ease::Linear)
        .Append(a)
        .AppendCallback(Note("callback"))
        .Append(b)
        .Join(dt)
        .Insert(0.5f, ct)
        .OnComplete(Note("sequence done"));

    Step(0.25f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    // C begins at exactly 0.5 s, so it has started and written its first value, 0, over the
    // initial -1.
    EXPECT_FLOAT_EQ(c, 0);
    Step(0.25f);
    Step(0.25f);
    Step(0.25f);
    Step(0.25f);
    // At 1.5 s B is half way from 1 to 3. It took its start value when its turn came, after A had
    // moved x to 1; a start read at creation would have been 0 and given 1.5.
    EXPECT_FLOAT_EQ(t->localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(c, 1);
    Step(0.25f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 3.0f);
    // Four entries share the frame at 1 s: A completes, the callback fires, then B and the joined
    // D start.
    EXPECT_EQ(log, (std::vector<std::string>{"A start", "C start", "A done", "callback", "B start", "D start",
                                             "B done", "sequence done"}));
}

// One frame covers the whole 2 s sequence. Each child is brought up to date in the order in which
// it was added, not by its time, so C logs its start after B is done although it was due at 0.5 s.
// Code that depends on the order of callbacks across overlapping children can't count on their
// times within one long frame.
TEST_F(TweenTimeline, Sequence_HitchAdvancesChildrenInInsertionOrder) {
    Time::SetMaximumDeltaTime(5);
    auto seq = Motion::NewSequence(go).Ease(Ease::Linear);
    seq.Append(Motion::LocalMoveX(t, 1, 1).OnStart(Note("A start")).OnComplete(Note("A done")))
        .AppendCallback(Note("callback"))
        .Append(Motion::LocalMoveX(t, 3, 1).OnStart(Note("B start")).OnComplete(Note("B done")))
        .Insert(0.5f, Motion::Value(go, 0.0f, 1.0f, 0.5f, [](float) {}).OnStart(Note("C start")))
        .OnComplete(Note("sequence done"));
    Step(2.5f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"A start", "A done", "callback", "B start", "B done", "C start",
                                             "sequence done"}));
}

// One cycle lasts 2 s and takes x from 0 through 1 to 3. In the second cycle Restart begins again
// at 0, so 2.25 s gives 0.25. The two backward modes stand at 1.75 s of the timeline by then,
// which is 1 + 2 * 0.75 = 2.5.
TEST_F(TweenTimeline, SequenceLoops_ReplayFromTheFirstChildsStart) {
    struct Row {
        LoopMode mode;
        std::vector<float> x;  // at 2.25, 2.5, 3.5 and 4 s
        // The callback between the moves fires on forward passes and stays silent on the way back,
        // hence 2 for Restart and 1 for the others.
        int callbacks;
    };
    const std::vector<Row> rows = {{LoopMode::Restart, {.25f, .5f, 2, 3}, 2},
                                   {LoopMode::Yoyo, {2.5f, 2, .5f, 0}, 1},
                                   {LoopMode::Rewind, {2.5f, 2, .5f, 0}, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        // The first move reads its start from the transform, so the end position of the previous
        // row would shift the expected numbers.
        t->SetLocalPosition({});
        int callbacks = 0;
        Motion::NewSequence(go)
            .Ease(Ease::Linear)
            .Loops(2, row.mode)
            .Append(Motion::LocalMoveX(t, 1, 1).Ease(Ease::Linear))
            .AppendCallback([&] { ++callbacks; })
            .Append(Motion::LocalMoveX(t, 3, 1).Ease(Ease::Linear));
        std::vector<float> seen;
        for (int i = 1; i <= 16; ++i) {
            Step(0.25f);
            // Steps are a quarter second long: 9, 10, 14 and 16 are 2.25, 2.5, 3.5 and 4 s.
            if (i == 9 || i == 10 || i == 14 || i == 16) seen.push_back(t->localPosition().x);
        }
        ASSERT_EQ(seen.size(), row.x.size());
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], row.x[i], 1e-5f) << i;
        EXPECT_EQ(callbacks, row.callbacks);
        EXPECT_EQ(TweenRunner::AliveCount(), 0);
    }
}

// With no children a cycle takes no time, so endless looping would never get anywhere. The
// sequence starts and completes in one update instead, even with loops set to -1.
TEST_F(TweenTimeline, EmptySequence_CompletesOnItsFirstUpdate) {
    Motion::NewSequence(go).Loops(-1, LoopMode::Yoyo).OnStart(Note("start")).OnComplete(Note("complete"));
    Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(TweenRunner::AliveCount(), 0);
}

// Each row runs a yoyo for a while, ends it through its handle and checks where x stays. Killing
// leaves x at 0.5, while completing, or killing with true, moves it to the end and calls
// OnComplete. OnKill comes once whichever way the tween ends.
TEST_F(TweenTimeline, KillStopsWhereItStands_CompleteJumpsToTheEnd) {
    struct Row {
        const char* name;
        int loops;
        float stepsBefore;  // seconds run before acting
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*act)(const Motion::Tween&);
        float x;
        int completes;
    };
    const std::vector<Row> rows = {
        {"kill", 1, 0.5f, [](const Motion::Tween& h) { h.Kill(); }, 0.5f, 0},
        {"complete", 1, 0.5f, [](const Motion::Tween& h) { h.Complete(); }, 1, 1},
        {"kill completing", 1, 0.5f, [](const Motion::Tween& h) { h.Kill(true); }, 1, 1},
        {"complete before start", 1, 0, [](const Motion::Tween& h) { h.Complete(); }, 1, 1},
        // An endless yoyo completes at the end of the cycle it is in: the way back ends at the start.
        {"complete endless", -1, 1.5f, [](const Motion::Tween& h) { h.Complete(); }, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        t->SetLocalPosition({});
        int completes = 0, kills = 0, steps = 0;
        auto h = Motion::LocalMoveX(t, 1, 1)
                     .Ease(Ease::Linear)
                     .Loops(row.loops, LoopMode::Yoyo)
                     .OnStepComplete([&] { ++steps; })
                     .OnComplete([&] { ++completes; })
                     .OnKill([&] { ++kills; });
        // With 0 seconds the loop body never runs, so that row completes a tween that has had no
        // update yet, and it still has to reach 1.
        for (float s = 0; s < row.stepsBefore; s += 0.25f) Step(0.25f);
        row.act(h);
        EXPECT_FALSE(h.IsAlive());
        // One more frame shows that the ended tween no longer writes to the transform.
        Step(0.25f);
        EXPECT_NEAR(t->localPosition().x, row.x, 1e-5f);
        EXPECT_EQ(completes, row.completes);
        EXPECT_EQ(kills, 1);
    }
}

// Destroying the owner is not the same as Kill: neither OnComplete nor OnKill runs, since
// callbacks often refer to the object that has just gone. The tweens themselves are dropped, as
// the alive count shows.
TEST_F(TweenTimeline, DestroyedOwner_EndsTweensSilently) {
    int calls = 0;
    Motion::LocalMoveX(t, 1, 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    Motion::Value(go, 0.0f, 1.0f, 1.0f, [](float) {}).OnKill([&] { ++calls; });
    Step(0.25f);
    Object::DestroyImmediate(go);
    Step(0.25f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TweenRunner::AliveCount(), 0);
}

// The first child belongs to another object, which is destroyed while that child is running. The
// sequence belongs to go, so it carries on to its callback, its second child and its own
// completion.
TEST_F(TweenTimeline, DestroyedChildOwner_LeavesTheSequenceRunning) {
    GameObject* victim = GameObject::Create("victim");
    Transform* vt = victim->transform();
    auto seq = Motion::NewSequence(go).Ease(Ease::Linear).OnComplete(Note("done"));
    seq.Append(Motion::LocalMoveX(vt, 1, 1))
        .AppendCallback(Note("callback"))
        .Append(Motion::LocalMoveX(t, 1, 1));
    Step(0.25f);
    Object::DestroyImmediate(victim);
    // Eight steps bring the clock to 2.25 s, past the two 1 s moves.
    for (int i = 0; i < 8; ++i) Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "done"}));
    EXPECT_FLOAT_EQ(t->localPosition().x, 1);
}

// The position is changed to 7 during the delay, and the move must set out from there. The second
// step ends the delay at exactly 0.5 s with x still 7, and a quarter of the way from 7 to 9 is
// 7.5. A start read at creation would pull x back to 5.
TEST_F(TweenTimeline, StartValue_IsReadWhenTheDelayEnds) {
    t->SetLocalPosition({5, 0, 0});
    Motion::LocalMove(t, {9, 0, 0}, 1).Ease(Ease::Linear).Delay(0.5f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 5);
    t->SetLocalPosition({7, 0, 0});
    Step(0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 7);
    Step(0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 7.5f);
}

// A cycle is 0.5 s of movement plus 0.5 s of holding. At 0.75 s x rests on 1 and nothing has been
// reported. At 1 s the step completes and the second cycle puts x back to 0 in the same frame.
TEST_F(TweenTimeline, EndDelay_HoldsEachCycleBeforeItsStepCompletes) {
    int steps = 0;
    Motion::LocalMoveX(t, 1, 0.5f).Ease(Ease::Linear).EndDelay(0.5f).Loops(2).OnStepComplete([&] {
        ++steps;
    });
    Step(0.25f);
    Step(0.25f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1);
    EXPECT_EQ(steps, 0);
    Step(0.25f);
    EXPECT_EQ(steps, 1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0);
}

// Three equal tweens run on different clocks at half speed. Two steps give 0.5 s of real time and
// 0.25 s of game time, so the unscaled one reaches 0.5 and the scaled one 0.25.
TEST_F(TweenTimeline, TimeModes_ScaledUnscaledAndFixedStep) {
    Time::SetTimeScale(0.5f);
    float scaled = 0, unscaled = 0, fixed = 0;
    // Returns the handle so that the caller can pick the clock before the first step. The setter
    // keeps a reference to the float passed in, which must live as long as the tween does.
    auto make = [&](float& out) {
        return Motion::Value(go, 0.0f, 1.0f, 1.0f, [&out](float v) { out = v; }).Ease(Ease::Linear);
    };
    make(scaled);
    make(unscaled).Unscaled();
    make(fixed).FixedStep();
    Step(0.25f);
    Step(0.25f);
    EXPECT_NEAR(scaled, 0.25f, 1e-5f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
    EXPECT_NEAR(fixed, 0.24f, 1e-4f);  // twelve whole fixed steps of 0.02 s in 0.25 s of game time
}

TEST_F(TweenTimeline, PausePlayRestart_ControlALiveTween) {
    auto h = Motion::LocalMoveX(t, 1, 1).Ease(Ease::Linear);
    int starts = 0;
    h.OnStart([&] { ++starts; });
    Step(0.25f);
    h.Pause();
    EXPECT_TRUE(h.IsAlive());
    EXPECT_FALSE(h.IsPlaying());
    Step(0.25f);
    // The frame spent paused is not made up later: x stays at 0.25 here and reaches 0.5, not 0.75,
    // after the next step.
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.25f);
    h.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    h.Restart();
    // Restart puts the start value back at once, without waiting for a frame.
    EXPECT_FLOAT_EQ(t->localPosition().x, 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.25f);
    // Restarting makes the tween start anew, so OnStart is called a second time.
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(h.IsPlaying());
    // The sequence below moves the same x, and two live tweens would overwrite each other.
    h.Kill();

    t->SetLocalPosition({});
    int callbacks = 0;
    auto seq = Motion::NewSequence(go).Ease(Ease::Linear);
    seq.Append(Motion::LocalMoveX(t, 1, 0.5f).Ease(Ease::Linear))
        .AppendCallback([&] { ++callbacks; })
        .Append(Motion::LocalMoveX(t, 3, 0.5f).Ease(Ease::Linear));
    for (int i = 0; i < 3; ++i) Step(0.25f);
    // At 0.75 s the second move is half way from 1 to 3.
    EXPECT_FLOAT_EQ(t->localPosition().x, 2);
    seq.Restart();
    // Restarting a sequence goes back to where its first child began, not to the start of the
    // child that was running.
    EXPECT_FLOAT_EQ(t->localPosition().x, 0);
    for (int i = 0; i < 3; ++i) Step(0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 2);
    // The callback sits at 0.5 s and is passed once before the restart and once after it.
    EXPECT_EQ(callbacks, 2);
}

// Motion::Kill goes by the exact target, so it ends the two transform tweens and leaves the
// sprite's fade. Anim::Cancel goes by the game object and catches the fade too. A tween on another
// object survives both.
TEST_F(TweenTimeline, KillByTarget_AndBySceneObject) {
    auto* sprite = go->AddComponent<SpriteRenderer>();
    GameObject* other = GameObject::Create("other");
    Motion::LocalMoveX(t, 1, 1);
    Motion::Scale(t, 2.0f, 1);
    auto fade = Motion::Fade(sprite, 0, 1);
    auto keep = Motion::LocalMoveX(other->transform(), 1, 1);
    EXPECT_EQ(Motion::Kill(t), 2);
    EXPECT_TRUE(fade.IsAlive());
    EXPECT_TRUE(Anim::IsTweening(go));
    EXPECT_EQ(Anim::Cancel(go), 1);
    EXPECT_FALSE(Anim::IsTweening(go));
    EXPECT_TRUE(keep.IsAlive());
}

TEST_F(TweenTimeline, PunchAndShake_EndWhereTheyStarted) {
    // None of these is a zero, a one or an identity, so an effect that ended on a default instead
    // of the recorded start would be caught.
    const Vector3 startPos{1, 2, 0}, startScale{2, 2, 2};
    const Quaternion startRot = Quaternion::Euler(0, 0, 30);
    using Maker = Motion::Tween (*)(Transform*, Vector3, float, const Oscillation&);
    // The six effects share one signature, so the table can hold them as function pointers.
    struct Row {
        const char* name;
        Maker make;
        Vector3 strength;
    };
    const std::vector<Row> rows = {
        {"punch position", &Motion::PunchPosition, {0.5f, 0.5f, 0}},
        {"punch rotation", &Motion::PunchRotation, {0, 0, 15}},
        {"punch scale", &Motion::PunchScale, {0.5f, 0.5f, 0}},
        {"shake position", &Motion::ShakePosition, {0.5f, 0.5f, 0}},
        {"shake rotation", &Motion::ShakeRotation, {0, 0, 15}},
        {"shake scale", &Motion::ShakeScale, {0.5f, 0.5f, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        t->SetLocalPosition(startPos);
        t->SetLocalRotation(startRot);
        t->SetLocalScale(startScale);
        row.make(t, row.strength, 0.5f, Oscillation{10, true, 0}).Ease(Ease::Linear);
        float moved = 0;
        // 50 steps of 1/90 s are about 0.56 s, enough to finish the 0.5 s effect. The short steps
        // let the loop see the swings in between.
        for (int i = 0; i < 50; ++i) {
            Step(1.0f / 90);
            // Takes the largest deviation in position, scale or degrees, so one check serves all
            // six rows. It proves that the effect moved something, as one that did nothing would
            // also end where it started.
            moved = std::max({moved, Vector3::Distance(t->localPosition(), startPos),
                              Vector3::Distance(t->localScale(), startScale),
                              Quaternion::Angle(t->localRotation(), startRot)});
        }
        EXPECT_GT(moved, 0.2f);
        EXPECT_NEAR(Vector3::Distance(t->localPosition(), startPos), 0, 1e-5f);
        EXPECT_NEAR(Vector3::Distance(t->localScale(), startScale), 0, 1e-5f);
        EXPECT_NEAR(Quaternion::Angle(t->localRotation(), startRot), 0, 0.05f);
        EXPECT_EQ(TweenRunner::AliveCount(), 0);
    }
}

// The straight path is 3 long and takes 3 s, so 1.5 s must give x = 1.5. Its legs are 1 and 2
// long; giving each leg the same time would put x at 1 instead.
TEST_F(TweenTimeline, Path_WalksAtConstantSpeedAndFacesAhead) {
    PathOptions options;
    options.facing = PathFacing::Face2D;
    auto straight = Motion::Path(t, {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, 3, options).Ease(Ease::Linear);
    for (int i = 0; i < 6; ++i) Step(0.25f);
    EXPECT_NEAR(t->position().x, 1.5f, 1e-2f);
    // Face2D turns the object's up axis into the direction of travel, here to the right.
    EXPECT_NEAR(Vector3::Distance(t->rotation() * Vector3::Up(), Vector3::Right()), 0, 1e-3f);
    straight.Kill();

    Motion::Path(t, {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}}, 1, options);
    // 1.25 s is past the end of the 1 s path. The last leg goes upwards, so the object must finish
    // facing up.
    for (int i = 0; i < 5; ++i) Step(0.25f);
    EXPECT_NEAR(Vector3::Distance(t->position(), {1, 2, 0}), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(t->rotation() * Vector3::Up(), Vector3::Up()), 0, 0.05f);
}

// The same pair of angles is played both ways. From 350 to 10 the short way is 20 degrees through
// zero, so half way there is no rotation at all. In Euler mode the numbers themselves are blended,
// and half way is (350 + 10) / 2 = 180.
TEST_F(TweenTimeline, RotationModes_ShortWayAndEulerNumbers) {
    t->SetLocalEulerAngles({0, 0, 350});
    Motion::LocalRotate(t, {0, 0, 10}, 1, RotateMode::ShortWay).Ease(Ease::Linear);
    Step(0.25f);
    Step(0.25f);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Identity()), 0, 1e-2f);
    // Ends the half-finished turn before the angle is set again, or it would compete with the next
    // one.
    Motion::Kill(t);
    t->SetLocalEulerAngles({0, 0, 350});
    Motion::LocalRotate(t, {0, 0, 10}, 1, RotateMode::Euler).Ease(Ease::Linear);
    Step(0.25f);
    Step(0.25f);
    EXPECT_NEAR(t->localEulerAngles().z, 180, 1e-3f);
}

// A null target still gives back a handle, so the calls chained onto it need no check of their
// own. The problem is logged at creation, and neither the later setters nor Complete add to that
// count.
TEST_F(TweenTimeline, BadInput_LogsOnceAndLeavesAnInertHandle) {
    LogCapture logs;
    auto h = Motion::Move(nullptr, {1, 0, 0}, 1).Ease(Ease::OutBack).Loops(3).OnComplete([] {});
    EXPECT_FALSE(h.IsAlive());
    h.Complete();
    EXPECT_EQ(logs.Count("its target is missing"), 1);
    // A single-axis move does not take a whole vector as its start value.
    Motion::LocalMoveX(t, 1, 1).From(Vector3{1, 2, 3});
    EXPECT_EQ(logs.Count("does not match"), 1);
    Motion::LocalMoveX(t, 1, -2);
    EXPECT_EQ(logs.Count("not a valid time"), 1);
    // Runs a frame over whatever the rejected calls left behind.
    Step(0.25f);
}

// The setter throws on its first update and the error is logged. Two steps with one log entry show
// that the tween was not updated again, while the other tween reached 0.5 undisturbed.
TEST_F(TweenTimeline, ThrowingSetter_StopsOnlyItsOwnTween) {
    LogCapture logs;
    Motion::Value(go, 0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("bad setter"); });
    auto other = Motion::LocalMoveX(t, 1, 1).Ease(Ease::Linear);
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(logs.Count("bad setter"), 1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    EXPECT_TRUE(other.IsAlive());
}

}  // namespace
