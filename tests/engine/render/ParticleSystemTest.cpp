/*
 * Drives the particle system through a simulated world and checks how many particles exist, how
 * they move and which play state results. Make hands out a system that is stopped, has a fixed
 * seed and emits nothing by itself, so each test turns on just the emission it studies. Frames and
 * Seconds then move the world's time forward, and the expected counts follow from burst times,
 * rates and lifetimes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/WorldFixture.h"

namespace {

using namespace Engine;

class ParticleSystemTest : public Testing::WorldFixture {
protected:
    ParticleSystem* Make(const char* name, Transform* parent = nullptr) {
        auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        ps->Stop(false);  // played on awake when added
        ps->useAutoRandomSeed = false;
        ps->randomSeed = 42;
        ps->rateOverTime = 0;
        // The range matters to the stop test: no particle dies before 1 second and none lives past
        // 2.
        ps->startLifetime = {1.0f, 2.0f};
        ps->startSpeed = {1.0f, 3.0f};
        return ps;
    }
};

// Copies the positions out, so one run's result can still be compared after World::Reset has begun
// the next.
std::vector<Vector3> Positions(const ParticleSystem& ps) {
    std::vector<Vector3> out;
    for (const auto& p : ps.particles()) out.push_back(p.position);
    return out;
}

TEST_F(ParticleSystemTest, Seed_SameSeedRepeatsExactly) {
    auto run = [&](uint32_t seed) {
        World::Reset();
        ParticleSystem* ps = Make("ps");
        ps->randomSeed = seed;
        ps->rateOverTime = 30;
        ps->Play();
        Seconds(0.5f);
        return Positions(*ps);
    };
    auto first = run(42);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);
}

TEST_F(ParticleSystemTest, Emission_BurstsAtTheirTimesAndRatePerSecond) {
    ParticleSystem* ps = Make("ps");
    // Ten seconds outlasts the whole test, so the count is the running total of everything
    // emitted.
    ps->startLifetime = 10;
    ps->duration = 2;
    // A burst is time, count, cycles and interval. The last one gives 2 x 3 = 6, so the totals run
    // 5, 5 + 7 = 12, 12 + 6 = 18, then 18 + 5 = 23 once the 2-second loop starts over.
    ps->bursts = {{0.0f, 5}, {0.5f, 7}, {1.0f, 2, 3, 0.1f}};
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 5);
    Seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 12);
    Seconds(0.7f);
    EXPECT_EQ(ps->particleCount(), 18);  // three cycles of two at 1.0, 1.1, 1.2
    Seconds(1.0f);                       // looped: time-0 burst again
    EXPECT_EQ(ps->particleCount(), 23);

    ParticleSystem* rate = Make("rate");
    rate->startLifetime = 10;
    rate->rateOverTime = 20;
    rate->Play();
    Seconds(1.0f);
    EXPECT_NEAR(rate->particleCount(), 20, 1);
}

TEST_F(ParticleSystemTest, Stop_EitherLetsParticlesDieOutOrClearsThem) {
    ParticleSystem* ps = Make("ps");
    ps->Emit(10);
    ps->Play();
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 10);
    Seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 10);
    // Not playing is not the same as stopped: isStopped stays false while particles from before
    // the stop are still alive.
    EXPECT_FALSE(ps->isStopped());
    Seconds(2.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    ps->Emit(4);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    ps->Emit(3);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, Children_FollowPlayStopAndClearUnlessAskedNotTo) {
    ParticleSystem* parent = Make("parent");
    ParticleSystem* child = Make("child", parent->transform());
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    child->Emit(3);
    parent->Clear(false);
    EXPECT_EQ(child->particleCount(), 3);
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, Simulation_GravityLifetimeCapAndOneShotEnd) {
    ParticleSystem* ps = Make("ps");
    ps->gravityModifier = 1;
    ps->startSpeed = 0;
    ps->startLifetime = 5;
    // Emit asks for 10, but the cap lets only 4 exist.
    ps->maxParticles = 4;
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 4);
    Seconds(1.0f);
    // A fall from rest for 1 second reaches 9.81 and drops about 4.9 units; the bound of -4.5
    // leaves room for frame-by-frame stepping.
    EXPECT_NEAR(ps->particles()[0].velocity.y, -9.81f, 0.05f);
    EXPECT_LT(ps->particles()[0].position.y, -4.5f);

    ParticleSystem* once = Make("once");
    once->loop = false;
    once->duration = 0.5f;
    once->rateOverTime = 10;
    once->startLifetime = 0.2f;
    once->Play();
    // Emission ends at 0.5 and the last particle lives 0.2 more, so by 0.9 the system has ended
    // without a call to Stop.
    Seconds(0.6f);
    EXPECT_FALSE(once->isEmitting());
    Seconds(0.3f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->particleCount(), 0);
}

// The system is already playing when AddComponent returns, but its time-0 burst waits for the
// first frame, which is why settings made in between still count.
TEST_F(ParticleSystemTest, PlayOnAwake_StartsWithTheSettingsMadeAfterAdding) {
    auto* ps = GameObject::Create("ps")->AddComponent<ParticleSystem>();
    ps->useAutoRandomSeed = false;
    ps->randomSeed = 9;
    ps->rateOverTime = 0;
    ps->bursts = {{0.0f, 6}};
    EXPECT_TRUE(ps->isPlaying());
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 6);
}

}  // namespace
