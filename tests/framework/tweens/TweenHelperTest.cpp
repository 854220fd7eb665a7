/*
 * Runs TweenHelper's jumps and paths frame by frame and samples the transform in between. Jumps
 * are judged by their extreme point and landing spot, paths by position and facing at chosen
 * times, and degenerate paths by where they leave the target. Start values that have to apply at
 * once are checked before time moves on through Frames or Seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/RectTransform.h"
#include "framework/tweens/TweenHelper.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Vector3;
using Vantix::Tweening::TweenHelper;

using TweenHelperTest = Testing::WorldFixture;

// The dot product of two unit vectors is 1 when the target faces the direction, 0 at a right angle
// and -1 when it faces away.
float Facing(Engine::Transform* t, Vector3 direction) {
    return Vector3::Dot(t->rotation() * Vector3::Forward(), direction.Normalized());
}

TEST_F(TweenHelperTest, JumpPassesHeightAboveTheMidpointFromWhereTheTargetStands) {
    struct Case {
        const char* name;
        bool local;
        float height;
    };
    const Case cases[] = {
        {"world", false, 3}, {"local", true, 3}, {"flat", false, 0}, {"downward", true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::World::Reset();
        auto* parent = Engine::GameObject::Create("parent");
        // The shifted parent separates the two spaces: local (1, 2, 0) is world (11, 2, 0), so a
        // jump that mixed them up would miss its end.
        parent->transform()->SetPosition({10, 0, 0});
        auto* t = Engine::GameObject::Create("ball", parent->transform())->transform();
        t->SetLocalPosition({1, 2, 0});
        auto at = [&] { return c.local ? t->localPosition() : t->position(); };
        Vector3 start = at();
        Vector3 end = start + Vector3{4, 0, 0};
        bool done = false;
        if (c.local)
            TweenHelper::TweenLocalJump(t, end, c.height, 1).OnComplete([&] { done = true; });
        else
            TweenHelper::TweenJump(t, end, c.height, 1).OnComplete([&] { done = true; });

        Vector3 apex = start;
        // The cap ends the loop if the tween never completes, and done then fails the check below.
        for (int i = 0; i < 100 && !done; ++i) {
            Frames(1);
            Vector3 p = at();
            // Keeps the highest point of an upward jump and the lowest of a downward one: from y 2
            // with height -1 that is 1.
            if (c.height >= 0 ? p.y > apex.y : p.y < apex.y) apex = p;
            if (c.height == 0) {
                EXPECT_NEAR(p.y, start.y, 1e-5f);
            }
        }
        EXPECT_TRUE(done);
        // A frame rarely falls exactly on the peak, so the apex gets a wider tolerance than the
        // landing.
        EXPECT_NEAR(apex.y, start.y + c.height, 5e-3f);
        if (c.height != 0) {
            EXPECT_NEAR(apex.x, start.x + 2, 0.1f);
        }
        EXPECT_NEAR(Vector3::Distance(at(), end), 0, 1e-5f);
    }
}

TEST_F(TweenHelperTest, RectJumpStartsAtItsStartValueAtOnce) {
    auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("icon");
    auto* rect = static_cast<Engine::RectTransform*>(go->transform());
    rect->SetAnchoredPosition({300, 300});
    TweenHelper::TweenRectJump(rect, {0, 0}, {100, 0}, 50, 0.5f);
    // No frame has run yet, so the icon never shows at its old place.
    EXPECT_EQ(rect->anchoredPosition(), (Engine::Vector2{0, 0}));
    Seconds(0.6f);
    EXPECT_NEAR(rect->anchoredPosition().x, 100, 1e-3f);
}

TEST_F(TweenHelperTest, PathWalksEveryLegAtOneSpeedAndFacesEachLeg) {
    auto* t = Engine::GameObject::Create("walker")->transform();
    TweenHelper::TweenPath(t, {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}}, 3, Engine::Ease::Linear);
    EXPECT_EQ(t->position(), Vector3::Zero());
    EXPECT_NEAR(Facing(t, {1, 0, 0}), 1, 1e-4f);
    // Speed 1: the distance walked along the path equals the time.
    struct Sample {
        float time;
        Vector3 at;
    };
    // The legs are 1 and 2 units long. At 1.5 seconds the first is used up and 0.5 is left for the
    // second, which gives (1, 0.5, 0).
    const Sample samples[] = {
        {0.5f, {0.5f, 0, 0}}, {1.5f, {1, 0.5f, 0}}, {2.25f, {1, 1.25f, 0}}, {3, {1, 2, 0}}};
    float now = 0;
    for (const Sample& s : samples) {
        Seconds(s.time - now);
        now = s.time;
        EXPECT_NEAR(Vector3::Distance(t->position(), s.at), 0, 0.02f) << "at " << s.time;
        if (s.time > 1) {
            EXPECT_NEAR(Facing(t, {0, 1, 0}), 1, 1e-4f);
        }
    }
}

TEST_F(TweenHelperTest, DegeneratePathsEndWithoutMovingOrNaN) {
    auto* t = Engine::GameObject::Create("walker")->transform();
    t->SetPosition({5, 5, 0});
    // A single point makes no leg, so the target stays where it is instead of moving to that
    // point.
    TweenHelper::TweenPath(t, {{1, 1, 0}}, 1);
    EXPECT_EQ(t->position(), (Vector3{5, 5, 0}));

    Engine::LogCapture log;
    bool done = false;
    // A path of zero length has no speed to derive, yet it has to place the target, complete and
    // log no invalid time.
    TweenHelper::TweenLocalPath(t, {{2, 2, 0}, {2, 2, 0}, {2, 2, 0}}, 1).OnComplete([&] { done = true; });
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(t->localPosition(), (Vector3{2, 2, 0}));
    EXPECT_EQ(log.Count("not a valid time"), 0);

    // No duration: 0.1 units a second.
    TweenHelper::TweenPath(t, {{0, 0, 0}, {0.1f, 0, 0}}, 0, Engine::Ease::Linear);
    // The path takes 0.1 / 0.1 = 1 second, so this is half way and the next step passes the end.
    Seconds(0.5f);
    EXPECT_NEAR(t->position().x, 0.05f, 2e-3f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(t->position().x, 0.1f);
    EXPECT_FALSE(std::isnan(t->position().x));
}

}  // namespace
