/*
 * Plays whole sequences on scene objects in the way game code would, through the Motion builder in
 * a component and through the Anim calls on game objects. World time advances by whole frames with
 * Seconds, so the checks look at moments between the events and allow about a frame of error.
 * Callbacks write into locals or members that the test reads afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Anim.h"
#include "engine/tween/Motion.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

// Slides in, grows, then turns a quarter, as a scene component would on its first frame.
class Hopper : public Behaviour {
public:
    void Start() override {
        // The linear ease on the sequence keeps its own clock even, so that a child's start time
        // is also the time at which it runs. The move and the joined scale share 0 to 0.5 s, the
        // turn takes 0.5 to 1 s, and the callback falls at 1 s.
        Motion::NewSequence(this)
            .Ease(Ease::Linear)
            .Append(Motion::LocalMove(transform(), {2, 0, 0}, 0.5f).Ease(Ease::Linear))
            .Join(Motion::Scale(transform(), 2.0f, 0.5f))
            .Append(Motion::LocalRotate(transform(), {0, 0, 90}, 0.5f).Ease(Ease::OutBack))
            .AppendCallback([this] { landedAt = Time::CurrentTime(); })
            .OnComplete([this] { done = true; });
    }
    float landedAt = -1;
    bool done = false;
};

using TweenScene = Testing::WorldFixture;

TEST_F(TweenScene, ComponentSequence_AnimatesItsTransformThroughEachStep) {
    GameObject* go = GameObject::Create("hopper");
    auto* hopper = go->AddComponent<Hopper>();
    Transform* t = go->transform();

    Seconds(0.25f);
    EXPECT_NEAR(t->localPosition().x, 1.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Identity()), 0, 1e-3f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(t->localScale().y, 2.0f);
    float midTurn = Quaternion::Angle(t->localRotation(), Quaternion::Identity());
    EXPECT_GT(midTurn, 10);
    // OutBack swings past its target before it settles, so half way through the turn the angle may
    // exceed 90.
    EXPECT_LT(midTurn, 110);
    EXPECT_FALSE(hopper->done);
    Seconds(0.5f);
    EXPECT_TRUE(hopper->done);
    EXPECT_NEAR(hopper->landedAt, 1.0f, 0.02f);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 0, 90)), 0, 0.05f);
    EXPECT_EQ(TweenRunner::AliveCount(), 0);
}

TEST_F(TweenScene, DescriptorSequence_ScalesSwapsAndClosesOnTime) {
    GameObject* box = GameObject::Create("chest box");
    GameObject* reward = GameObject::Create("reward", box->transform());
    std::vector<std::string> events;
    float swapAt = -1;
    Anim::NewSequence(box)
        .SetEase(Ease::Linear)
        .Append(Anim::Scale(reward, Vector3::Zero(), 0.25f))
        .AppendCallback([&] {
            // The lambdas hold references to the test's locals, which have to outlive the
            // sequence's last callback.
            swapAt = Time::CurrentTime();
            events.push_back("swap");
        })
        .Append(Anim::Scale(reward, Vector3::One(), 0.35f).SetEase(Ease::OutBack))
        .AppendDelay(1.5f)
        .AppendCallback([&] { events.push_back("close"); });

    Seconds(0.26f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(swapAt, 0.25f, 0.012f);
    Seconds(0.44f);
    EXPECT_FLOAT_EQ(reward->transform()->localScale().x, 1.0f);
    Seconds(1.3f);
    // The clock stands at about 2.0 s, while the close is due at 0.25 + 0.35 + 1.5 = 2.1 s.
    EXPECT_EQ(events.size(), 1u);
    Seconds(0.2f);
    EXPECT_EQ(events.back(), "close");
}

TEST_F(TweenScene, DescriptorValue_FillsABarUntilCancelled) {
    GameObject* bar = GameObject::Create("loading bar");
    float fill = 0;
    bool completed = false;
    Anim::Value(bar, 0.0f, 0.9f, 1.0f, [&](float v) { fill = v; }).SetOnComplete([&] { completed = true; });
    Anim::MoveLocalY(bar, 3.0f, 1.0f).SetPingPong();
    Seconds(0.5f);
    EXPECT_GT(fill, 0.4f);
    // Both the value tween and the move belong to the bar, so one call ends the two and returns
    // their count.
    EXPECT_EQ(Anim::Cancel(bar), 2);
    float at = fill;
    Seconds(1.0f);
    EXPECT_EQ(fill, at);
    EXPECT_FALSE(completed);
}

}  // namespace
