/*
 * Plays named animations on a SkeletonAnimation and checks the order and time of its callbacks and
 * the sprite it draws. The fixture builds data with three animations and two skins, then routes
 * the start, complete, end and event callbacks into one list, so their order relative to each
 * other can be compared. The tests queue animations with and without a delay, switch skins, ask
 * for names that do not exist, and destroy the object from inside a callback.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

// A sprite with nothing but a name, which is enough for Drawn to tell which one is shown.
std::shared_ptr<Sprite> Img(const char* name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

class SkeletonAnimationTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto data = std::make_shared<SkeletonData>();
        data->AddAnimation("idle", 1.0f);
        data->AddAnimation("open", 0.8f).events.push_back({0.4f, "burst"});
        // Events at the very start and the very end of the clip, to check that neither edge is
        // lost.
        data->AddAnimation("jump", 0.5f).events = {{0.0f, "jump_start"}, {0.5f, "jump_end"}};
        auto& closed = data->AddSkin("1", Img("gift"));
        // Skin "1" swaps its picture while "open" plays. Skin "2" has no such entry, so it keeps
        // "gold" in that animation.
        closed.animationSprites["open"] = Img("gift-open");
        data->AddSkin("2", Img("gold"));
        skeleton = GameObject::Create("Gift")->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(data);
        skeleton->onStart = [this](const TrackEntry& e) { Log("start " + e.animation); };
        skeleton->onComplete = [this](const TrackEntry& e) { Log("complete " + e.animation); };
        skeleton->onEnd = [this](const TrackEntry& e) { Log("end " + e.animation); };
        skeleton->onEvent = [this](const TrackEntry&, const SkeletonEvent& ev) { Log("event " + ev.name); };
    }
    // Adds to both lists together, so the same index gives a callback and its time.
    void Log(std::string what) {
        seen.push_back(what);
        times.push_back(Time::CurrentTime());
    }
    // Gives the time of the first match, so for "complete idle" that is the first loop. -1 means
    // it was not seen.
    float TimeOf(const std::string& what) {
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i] == what) return times[i];
        return -1;
    }
    const std::string& Drawn() {
        return skeleton->gameObject()->GetComponent<SpriteRenderer>()->sprite->name;
    }

    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> seen;
    std::vector<float> times;
};

TEST_F(SkeletonAnimationTest, IdlesThenOpensAfterItsDelay_WithCallbacksAndTheSkinsSprite) {
    skeleton->SetAnimation(0, "idle", true);
    // The delay counts from the start of idle, so two 1 s loops complete before open begins at 2.0
    // s. Its "burst" then falls at 2.4 s and its end at 2.8 s, well within the 3.5 s run.
    skeleton->AddAnimation(0, "open", false, 2.0f);
    EXPECT_EQ(Drawn(), "gift");
    Seconds(3.5f);

    const std::vector<std::string> expected{"start idle", "complete idle", "complete idle", "end idle",
                                            "start open", "event burst",   "complete open"};
    EXPECT_EQ(seen, expected);
    EXPECT_NEAR(TimeOf("start open"), 2.0f, 1.5f * kDelta);
    EXPECT_NEAR(TimeOf("event burst"), 2.4f, 1.5f * kDelta);
    EXPECT_NEAR(TimeOf("complete open"), 2.8f, 1.5f * kDelta);
    ASSERT_NE(skeleton->GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->GetCurrent(0)->animation, "open") << "a finished animation holds until replaced";
    EXPECT_EQ(Drawn(), "gift-open");

    // The sprite must change at once, without a frame in between. The failed calls after it must
    // leave skin "2" in place and log one message each.
    EXPECT_TRUE(skeleton->SetSkin("2"));
    EXPECT_EQ(Drawn(), "gold");
    LogCapture log;
    EXPECT_FALSE(skeleton->SetSkin("3"));
    EXPECT_EQ(skeleton->SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(log.Count("no skin '3'"), 1);
    EXPECT_EQ(log.Count("no animation 'fly'"), 1);
    EXPECT_EQ(skeleton->skinName(), "2");
}

TEST_F(SkeletonAnimationTest, QueuedWithoutDelayFollowsTheEnd_TimeScaleCounts_AndCallbacksMayDestroy) {
    skeleton->timeScale = 2.0f;
    skeleton->SetAnimation(0, "jump", false);
    // A delay of 0 means after the current animation ends. At double speed the 0.5 s jump is over
    // at 0.25 s, so idle starts there.
    skeleton->AddAnimation(0, "idle", true, 0);
    Seconds(0.3f);
    EXPECT_EQ(seen, (std::vector<std::string>{"start jump", "event jump_start", "event jump_end",
                                              "complete jump", "end jump", "start idle"}));
    EXPECT_NEAR(TimeOf("start idle"), 0.25f, 1.5f * kDelta);

    // Destroys the component while it is running its own callback. Idle completes its first loop
    // at about 0.75 s, inside the next second. The skeleton pointer dangles after that, so the
    // check asks the world instead of using it.
    skeleton->onComplete = [this](const TrackEntry&) { Object::DestroyImmediate(skeleton->gameObject()); };
    Seconds(1.0f);
    EXPECT_EQ(World::Get().FindObjectOfType<SkeletonAnimation>(), nullptr);
}

}  // namespace
