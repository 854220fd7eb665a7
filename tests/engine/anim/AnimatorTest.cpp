/*
 * Drives an Animator through a small chest controller, frame by frame, and checks states, clip
 * poses and the events it fires. The fixture builds the controller and an object with a "Lid"
 * child for its curve to turn, and records each event with the time it arrived. The tests then
 * cover triggers and exit times, parameter conditions, playing from a given point with speed and
 * disabling, and a controller loaded from JSON. Times are compared within a few frames, since the
 * animator moves on in whole frames.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

// An event's name with the clock time at which the callback ran, so tests can check when it fired
// as well as the order.
struct Fired {
    std::string name;
    float at;
};

// Receives events as a component on the animated object, a second route beside the animator's
// onEvent callback. Both routes must deliver the same events.
class Listener : public Behaviour, public AnimationEventReceiver {
public:
    std::vector<std::string> got;
    void OnAnimationEvent(const AnimationEvent& e) override { got.push_back(e.functionName); }
};

// Idle (looping 1 s, event "Tick" at 0) --Open trigger--> Open (0.5 s, "Pop" at 0.25, "Done" at 0.5)
// --exit time--> Closed (1 s, no clip) --Count > 2--> Idle.
class AnimatorTest : public Testing::WorldFixture {
protected:
    std::shared_ptr<AnimatorController> Controller() {
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("Open", AnimatorParameterType::Trigger);
        c->AddParameter("Count", AnimatorParameterType::Int);
        auto idle = std::make_shared<AnimationClip>();
        idle->name = "idle";
        idle->loop = true;
        // This clip has no curves to take a length from, so it is set by hand. The open clip gets
        // its 0.5 s from its curve.
        idle->SetLength(1);
        idle->AddEvent({0, "Tick"});
        auto open = std::make_shared<AnimationClip>();
        open->name = "open";
        open->SetCurve("Lid", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 0.5f, 90));
        open->AddEvent({0.5f, "Done"});
        // Added after the later "Done" on purpose of order: the test expects "Pop" first, so
        // events must fire by time and not in the order they were added.
        open->AddEvent({0.25f, "Pop", "half"});
        c->AddState("Idle", idle).transitions.push_back({"Open", {{"Open", ConditionMode::If}}});
        // No conditions, just an exit time of 1.0 in clip lengths, so the state moves on when the
        // clip has played through once.
        c->AddState("Open", open).transitions.push_back({"Closed", {}, true, 1.0f});
        c->AddState("Closed").transitions.push_back({"Idle", {{"Count", ConditionMode::Greater, 2}}});
        return c;
    }
    // Creates the "Lid" child before the controller is set, so the open clip's path has an object
    // to find. Events go into the fixture's list, which tests clear when they want to count
    // afresh.
    Animator* Make(std::shared_ptr<const AnimatorController> c) {
        auto* go = GameObject::Create("Chest");
        GameObject::Create("Lid", go->transform());
        auto* a = go->AddComponent<Animator>();
        a->SetController(std::move(c));
        a->onEvent = [this](const AnimationEvent& e) {
            fired.push_back({e.functionName, Time::CurrentTime()});
        };
        return a;
    }
    bool In(Animator* a, const char* state) { return a->GetCurrentAnimatorStateInfo(0).IsName(state); }
    std::vector<Fired> fired;
};

TEST_F(AnimatorTest, Trigger_ChangesStateOnce_EventsFireAtTheirTimes_ExitTimeMovesOn) {
    Animator* a = Make(Controller());
    auto* listener = a->gameObject()->AddComponent<Listener>();
    Seconds(2.5f);
    EXPECT_TRUE(In(a, "Idle"));
    ASSERT_EQ(fired.size(), 3u) << "the looping idle ticks at 0, 1 and 2 s";
    // Events fire on the frame that passes their time, so they may be late by up to a frame; the
    // half frame extra absorbs rounding.
    EXPECT_NEAR(fired[1].at, 1.0f, 1.5f * kDelta);
    EXPECT_NEAR(fired[2].at, 2.0f, 1.5f * kDelta);

    fired.clear();
    float t0 = Time::CurrentTime();
    a->SetTrigger("Open");
    Frames(1);
    EXPECT_TRUE(In(a, "Open"));
    EXPECT_FALSE(a->GetBool("Open")) << "the transition used the trigger up";
    // Runs past the 0.5 s clip, so both events have fired and the exit time has been reached.
    Seconds(0.6f);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].name, "Pop");
    // Wider than the idle check because the trigger takes effect in a later frame than the one
    // where t0 was read.
    EXPECT_NEAR(fired[0].at - t0, 0.25f, 2.5f * kDelta);
    EXPECT_EQ(fired[1].name, "Done");
    EXPECT_NEAR(fired[1].at - t0, 0.5f, 2.5f * kDelta);
    EXPECT_TRUE(In(a, "Closed"));
    // Closed has no clip to move the lid, so it must keep the last pose of Open.
    EXPECT_NEAR(a->transform()->Find("Lid")->localEulerAngles().z, 90.0f, 0.01f);
    // The listener's list was not cleared with fired, so it still starts with the three idle
    // ticks.
    EXPECT_EQ(listener->got, (std::vector<std::string>{"Tick", "Tick", "Tick", "Pop", "Done"}));

    // Greater is strict: 2 is not above the threshold of 2, so several frames change nothing,
    // while 3 moves on in one. The second call uses the name's hash, which must reach the same
    // parameter.
    a->SetInteger("Count", 2);
    Frames(3);
    EXPECT_TRUE(In(a, "Closed"));
    a->SetInteger(Animator::StringToHash("Count"), 3);
    Frames(1);
    EXPECT_TRUE(In(a, "Idle"));
}

TEST_F(AnimatorTest, Conditions_CompareParametersOfEachKind) {
    struct Case {
        AnimatorParameterType type;
        ConditionMode mode;
        float threshold;
        // One float carries the value for every kind: nonzero means true for a bool, and ints are
        // cast back before they are set.
        float value;
        bool moves;
    };
    using T = AnimatorParameterType;
    using M = ConditionMode;
    const Case cases[] = {
        {T::Bool, M::If, 0, 1, true},
        {T::Bool, M::If, 0, 0, false},
        {T::Bool, M::IfNot, 0, 0, true},
        {T::Float, M::Greater, 0.5f, 0.6f, true},
        {T::Float, M::Greater, 0.5f, 0.5f, false},
        {T::Float, M::Less, 0.5f, 0.4f, true},
        {T::Int, M::Equals, 3, 3, true},
        {T::Int, M::Equals, 3, 4, false},
        {T::Int, M::NotEqual, 3, 4, true},
        {T::Int, M::Less, 3, 3, false},
    };
    for (const auto& c : cases) {
        // Clears the previous case's objects so that each row runs with its own animator.
        World::Reset();
        auto ctl = std::make_shared<AnimatorController>();
        ctl->AddParameter("P", c.type);
        ctl->AddState("A").transitions.push_back({"B", {{"P", c.mode, c.threshold}}});
        ctl->AddState("B");
        Animator* a = Make(ctl);
        // The setter has to match the parameter's declared type; the animator logs a message when
        // they differ.
        if (c.type == T::Bool) a->SetBool("P", c.value != 0);
        if (c.type == T::Float) a->SetFloat("P", c.value);
        if (c.type == T::Int) a->SetInteger("P", static_cast<int>(c.value));
        Frames(1);
        EXPECT_EQ(In(a, "B"), c.moves) << "case " << (&c - cases);
    }
}

TEST_F(AnimatorTest, Play_AtNormalisedTime_WithSpeed_AndHeldWhileDisabled) {
    Animator* a = Make(Controller());
    Transform* lid = a->transform()->Find("Lid");
    // 0.6 is a share of the clip: 0.3 s of 0.5 s, which puts the lid at 0.6 * 90 = 54 degrees.
    // With speed 0 the next frame applies that pose without moving time on.
    a->Play("Open", 0, 0.6f);
    a->SetSpeed(0.0f);
    Frames(1);
    EXPECT_NEAR(lid->localEulerAngles().z, 54.0f, 0.01f);
    EXPECT_TRUE(fired.empty()) << "events before the start time do not fire";

    a->SetSpeed(2.0f);
    Frames(4);
    // Starts from 0.3 s and adds four frames at double speed. The result has to stay below 0.5 s,
    // or the exit time would leave Open.
    float t = 0.3f + 2 * 4 * kDelta;
    EXPECT_NEAR(lid->localEulerAngles().z, t / 0.5f * 90.0f, 0.01f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, t / 0.5f, 1e-4f);

    a->SetEnabled(false);
    Seconds(0.5f);
    EXPECT_TRUE(In(a, "Open")) << "a disabled animator stands still";
    // Set while the animator is disabled and before it is enabled again; the state must survive
    // that.
    a->keepStateOnDisable = true;
    a->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(In(a, "Open"));
    a->keepStateOnDisable = false;
    a->SetEnabled(false);
    a->SetEnabled(true);
    // Checked without running a frame, so enabling must itself put the animator back in Idle.
    EXPECT_TRUE(In(a, "Idle")) << "enabled again, it starts over from the default state";

    a->Play(Animator::StringToHash("Closed"));
    Frames(1);
    EXPECT_TRUE(In(a, "Closed"));
}

TEST_F(AnimatorTest, Json_ClipKeysChildrenActiveAndRegisteredProperty) {
    float alpha = -1;
    // The setter writes to a local variable through a reference, so the registration must be
    // cleared before the test returns. Starting at -1 shows whether the setter ran at all.
    AnimatedProperties::Register("Test.alpha", [&alpha](GameObject&, float v) { alpha = v; });
    auto json = nlohmann::json::parse(R"({
      "parameters": [{"name": "Shown", "type": "bool", "default": true}],
      "layers": [{"name": "Base", "default": "Show", "states": [
        {"name": "Show", "clip": {"name": "show", "loop": false, "curves": [
          {"path": "Panel/Badge", "property": "localPosition.y", "keys": [[0, 0], [1, 10]]},
          {"path": "Panel", "property": "active", "step": true, "keys": [[0, 0], [0.5, 1]]},
          {"path": "", "property": "Test.alpha", "keys": [[0, 0], [1, 1]]},
          {"path": "Gone", "property": "localScale.x", "keys": [[0, 1]]},
          {"path": "", "property": "Nobody.knows", "keys": [[0, 1]]}]}}]}]})",
                                      nullptr, false, true);
    // The parse runs with exceptions off, so malformed text gives a discarded value and has to be
    // caught here.
    ASSERT_FALSE(json.is_discarded());
    auto ctl = std::make_shared<AnimatorController>(json.get<AnimatorController>());
    auto* go = GameObject::Create("Popup");
    auto* panel = GameObject::Create("Panel", go->transform());
    auto* badge = GameObject::Create("Badge", panel->transform());
    // Capturing starts before the controller is set, so messages about missing paths or properties
    // are counted whenever the animator finds them.
    LogCapture log;
    auto* a = go->AddComponent<Animator>();
    a->SetController(ctl);
    EXPECT_TRUE(a->GetBool("Shown"));

    // At 0.3 s the badge is at 3 and alpha at 0.3, but the stepped "active" curve still holds 0
    // until 0.5. The badge's position must follow its curve even while its parent panel is
    // inactive.
    Seconds(0.3f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_NEAR(badge->transform()->localPosition().y, 3.0f, 0.2f);
    EXPECT_NEAR(alpha, 0.3f, 0.02f);
    // Now at 0.8 s in total: the step has switched the panel on and the badge is near 8.
    Seconds(0.5f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_NEAR(badge->transform()->localPosition().y, 8.0f, 0.2f);
    EXPECT_EQ(log.Count("'Gone'"), 1) << "a missing child is reported once";
    EXPECT_EQ(log.Count("Nobody.knows"), 1);

    // Misuse must be logged and not throw: a float set on a bool, an unknown trigger, an unknown
    // state. The trigger is set twice to show that its message appears once.
    a->SetFloat("Shown", 1.0f);
    a->SetTrigger("Missing");
    a->SetTrigger("Missing");
    a->Play("Nowhere");
    EXPECT_EQ(log.Count("another type"), 1);
    EXPECT_EQ(log.Count("no parameter 'Missing'"), 1);
    EXPECT_EQ(log.Count("no state 'Nowhere'"), 1);
    AnimatedProperties::Clear();
}

}  // namespace
