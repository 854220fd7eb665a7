/*
 * Plays each visual effect on objects built in the test and reads its state at chosen moments of
 * the clock that Seconds and Frames advance. Several tests step to just before a change is due and
 * then just past it, so that the durations themselves are pinned down. Time adds up within a test,
 * so a changed wait shifts the checks that follow. The camera test needs no clock and checks a
 * size calculation over many screen shapes.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenRunner.h"
#include "framework/utils/RandomSource.h"
#include "gameplay/controllers/CameraConfig.h"
#include "gameplay/effects/ButterflyEndgame.h"
#include "gameplay/effects/DotEffect.h"
#include "gameplay/effects/ParticleDelayLoop.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelTemplate.h"
#include "tests/gameplay/LevelFixtures.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Ostrel::Core::DotEffect;

class LevelEffectsTest : public Testing::WorldFixture {
protected:
    DotEffect* MakeDot() { return DotEffect::Create(GameObject::Create("Point")); }
    static float RingScale(DotEffect* d) { return d->circleTrans->localScale().x; }
    static float RingAlpha(DotEffect* d) { return d->circleRender->color.a; }
};

// The two readings are one period apart: 0.75 s and 0.75 + 1.5 = 2.25 s fall on the same phase, so
// equal scales show the repeat without fixing the shape of the curve.
TEST_F(LevelEffectsTest, DotEffect_PulseRepeatsEveryOneAndAHalfSeconds) {
    DotEffect* dot = MakeDot();
    EXPECT_EQ(RingScale(dot), 0.0f);
    dot->PlayEffect();
    Seconds(0.75f);
    float scale = RingScale(dot), alpha = RingAlpha(dot);
    EXPECT_GT(scale, 0.3f);
    EXPECT_LT(scale, 0.95f);
    EXPECT_NEAR(alpha, 1.0f - scale, 0.02f) << "scale and alpha run on one curve, opposite ways";
    Seconds(1.5f);
    EXPECT_NEAR(RingScale(dot), scale, 0.03f) << "each cycle restarts from scale 0";
}

// The time left after a stop is the missing scale times the 1.5 s of a full pulse. From 0.6 that
// is 0.4 * 1.5 = 0.6 s, so the ring is still growing at 0.55 s and done at 0.65 s; from 0 it is
// the whole 1.5 s.
TEST_F(LevelEffectsTest, DotEffect_StopLetsTheRingFinishAtItsSpeed) {
    struct {
        float scale, alpha, notYet, done;
    } cases[] = {
        {0.6f, 0.4f, 0.55f, 0.65f},
        {1.0f, 0.0f, -1.0f, 0.02f},  // already at the end: over at once
        {0.0f, 0.0f, 1.45f, 1.55f},  // right after a clear: the full scale, alpha stays 0
    };
    for (const auto& c : cases) {
        DotEffect* dot = MakeDot();
        dot->PlayEffect();
        Frames(2);
        // No frame may pass between these writes and StopEffect, because the running pulse would
        // overwrite them. StopEffect has to go on from what the ring shows now.
        dot->circleTrans->SetLocalScale(Vector3(c.scale, c.scale, c.scale));
        dot->circleRender->color.a = c.alpha;
        dot->StopEffect();
        EXPECT_EQ(dot->localScale, c.scale);
        EXPECT_EQ(dot->currentAlpha, c.alpha);
        if (c.notYet > 0) {
            Seconds(c.notYet);
            EXPECT_LT(RingScale(dot), 1.0f) << c.scale;
            Seconds(c.done - c.notYet);
        } else {
            Seconds(c.done);
        }
        EXPECT_FLOAT_EQ(RingScale(dot), 1.0f) << c.scale;
        EXPECT_FLOAT_EQ(RingAlpha(dot), 0.0f) << c.scale;
        EXPECT_FALSE(dot->effectTween.IsAlive());
    }
}

TEST_F(LevelEffectsTest, DotEffect_ClearColourAndHide) {
    DotEffect* dot = MakeDot();
    dot->PlayEffect();
    Seconds(0.5f);
    dot->ClearEffect();
    Seconds(0.5f);
    EXPECT_EQ(RingScale(dot), 0.0f);
    EXPECT_EQ(RingAlpha(dot), 0.0f);

    // An alpha unlike the new colour's 0.5 tells the two apart: the dot takes all four components,
    // the ring takes red, green and blue and keeps its 0.7.
    dot->circleRender->color.a = 0.7f;
    dot->SetDotColor(Engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(dot->dot->color, Engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(dot->circleRender->color, Engine::Color(1, 0, 0, 0.7f));

    dot->PlayEffect();
    dot->ClearDot();
    EXPECT_FALSE(dot->dot->gameObject()->activeSelf());
    EXPECT_FALSE(dot->circleTrans->gameObject()->activeSelf());
    EXPECT_FALSE(dot->effectTween.IsAlive());
}

// With a duration of 2 s the flight lasts 1.9 s and the models stay at their ends until 2 s. The
// readings at 1.85, 1.92 and 2.02 s fall on either side of those two moments.
TEST_F(LevelEffectsTest, SpecialEndgame_ModelsMoveForDurationLessATenthAndHideAtDuration) {
    GameObject* root = GameObject::Create("Butterflies");
    auto* effect = root->AddComponent<Ostrel::Core::ButterflyEndgame>();
    effect->duration = 2.0f;
    GameObject* a = GameObject::Create("A", root->transform());
    GameObject* b = GameObject::Create("B", root->transform());
    auto* animator = a->AddComponent<Engine::Animator>();
    a->SetActive(false);
    b->SetActive(false);
    effect->butterflyModel = a;
    effect->butterflyTransform = a->transform();
    effect->butterflyAnimator = animator;
    effect->butterfly2Model = b;
    effect->butterfly2Transform = b->transform();
    effect->start1 = {-4, 0, 0};
    effect->end1 = {4, 1, 0};
    effect->start2 = {4, -2, 0};
    effect->end2 = {-4, 2, 0};

    effect->Play();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(a->transform()->position(), Vector3(-4, 0, 0));
    Seconds(1.85f);
    EXPECT_NE(a->transform()->localPosition(), Vector3(4, 1, 0));
    Seconds(0.07f);
    EXPECT_EQ(a->transform()->localPosition(), Vector3(4, 1, 0));
    EXPECT_EQ(b->transform()->localPosition(), Vector3(-4, 2, 0));
    EXPECT_TRUE(a->activeSelf());
    Seconds(0.1f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FALSE(animator->enabled());
}

TEST_F(LevelEffectsTest, ParticleDelayLoop_EmitsItsRangeAndDoesNotStackWhenEnabledAgain) {
    Vantix::RandomSource::SetSeed(7);
    GameObject* go = GameObject::Create("Loop");
    auto* system = GameObject::Create("System", go->transform())->AddComponent<Engine::ParticleSystem>();
    // With no emission of its own and a lifetime far beyond the test, the system's count is the
    // running total of what the loop emitted.
    system->playOnAwake = false;
    system->rateOverTime = 0;
    system->startLifetime = 100.0f;
    auto* loop = go->AddComponent<Ostrel::Core::ParticleDelayLoop>();
    loop->repeatRate = 1.0f;
    loop->particles.push_back({system, 3, 4});

    // Bursts come 0.1 s after enabling and then every second: none by 0.05 s, 3 by 0.15 s, 6 by
    // 1.15 s. Bounds of 3 and 4 give 3 each time, as in a range without its upper end.
    Seconds(0.05f);
    EXPECT_EQ(system->particleCount(), 0);
    Seconds(0.1f);
    EXPECT_EQ(system->particleCount(), 3);
    Seconds(1.0f);
    EXPECT_EQ(system->particleCount(), 6);

    // A schedule left over from before the toggling would burst as well, at about 2.1 and 3.1 s,
    // and push the total past 12.
    for (int i = 0; i < 3; ++i) {
        loop->SetEnabled(false);
        loop->SetEnabled(true);
    }
    Seconds(2.0f);
    EXPECT_EQ(system->particleCount(), 12)
        << "one burst at 0.1 s after the last enabling, one a second later";
}

TEST_F(LevelEffectsTest, CameraConfig_SizeKeepsTheLevelFrameOnEveryScreen) {
    struct {
        int w, h;
        float size;
    } authored[] = {{1080, 1920, 5.8f}, {1080, 2400, 5.8f}, {1080, 3300, 8.004f}, {1920, 1080, 5.8f}};
    for (const auto& c : authored)
        EXPECT_NEAR(Ostrel::Systems::CameraConfig::FitSize(c.w, c.h), c.size, 1e-4f) << c.w << "x" << c.h;

    // At 1080x3300 a size of 5.8 would show 2 * 5.8 * 1080 / 3300, about 3.8 units across; 8.004
    // shows about 5.24. The sweep goes from wide to very tall shapes and asks for 5 units of width
    // and 6.5 of height.
    for (int h = 500; h <= 5000; h += 25) {
        const float size = Ostrel::Systems::CameraConfig::FitSize(1000, h);
        const float visibleWidth = 2 * size * 1000.0f / static_cast<float>(h);
        EXPECT_GE(visibleWidth, 5.0f - 1e-4f) << "1000x" << h;
        EXPECT_GE(2 * size, 6.5f) << "1000x" << h;
    }
}

TEST_F(LevelEffectsTest, LevelVisuals_PlayOnTheTweenClock) {
    Ostrel::Core::LevelRecord record = Testing::SquareRecord();
    record.completeImage = Ostrel::Core::PictureRecord{"sprites/levels/cat_done", {}, {1, 1, 1}};
    record.levelAnchored = {0.5f, -1.0f};
    auto* level = Ostrel::Core::LevelTemplate::Build(record)->GetComponent<Ostrel::Core::Level>();
    Engine::Transform* root = level->transform();

    level->LevelHandleWhenWin();
    Seconds(0.15f);
    EXPECT_NEAR(root->localScale().x, 1.2f, 0.02f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(root->localScale().x, 1.0f);

    Engine::TweenId zoom = level->LevelZoomOut(0.5f);
    EXPECT_TRUE(Engine::TweenRunner::IsAlive(zoom));
    Seconds(0.55f);
    EXPECT_EQ(level->greyLineContainer->localPosition(), Vector3(0.5f, -1.0f, 0));
    EXPECT_FALSE(Engine::TweenRunner::IsAlive(zoom));

    Engine::Transform* body = level->pencilTransform->GetChild(0);
    level->PlayPenNoti();
    Seconds(0.75f);
    EXPECT_NEAR(body->localPosition().x, 0.15f, 0.01f);
    Seconds(0.75f);
    EXPECT_NEAR(body->localPosition().x, 0.0f, 0.01f);
    // A swing takes 1.5 s, out to 0.15 and back, so stopping 0.3 s into the next one catches the
    // body off centre, and the final zero has to come from StopPenNoti.
    Seconds(0.3f);
    level->StopPenNoti();
    Seconds(0.3f);
    EXPECT_EQ(body->localPosition(), Vector3(0, 0, 0)) << "the wobble ends with StopPenNoti";

    level->specialLevel = true;
    level->LevelHandleWhenWin();
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(level->completedHolder->localScale().x, 1.0f);
    level->CloseSpecialItem();
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(level->completedHolder->localScale().x, 0.0f);
}

}  // namespace
