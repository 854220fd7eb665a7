/*
 * Keeps the engine's clocks in one struct and advances them from the frame delta it is handed.
 * BeginFrame moves game and unscaled time once; NextFixedStep is then called until it returns
 * false, each true moving fixed time on by one step. During a fixed step DeltaTime and CurrentTime
 * answer from the fixed clock instead of the frame's. The struct has no locking, so other threads
 * may read only the atomic copy of unscaled time.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <atomic>

#include "engine/core/World.h"

namespace Engine {
namespace {
struct TimeState {
    float delta = 0, unscaledDelta = 0;
    double time = 0, unscaledTime = 0, levelLoadTime = 0;
    int frame = 0;
    float scale = 1, maxDelta = 1.0f / 3.0f, fixedDelta = 0.02f;
    double fixedTime = 0;
    bool inFixed = false;
    int fixedStepsThisFrame = 0;
};
TimeState g;
// The unscaled time for readers on other threads (the log's stamps through a frame-time clock).
std::atomic<double> g_unscaledShared{0};

// Core cannot call up into time: time hands it the clock and its reset when this file is linked in.
[[maybe_unused]] const bool g_joined = [] {
    World::SetClock(&Time::CurrentTimeAsDouble);
    World::AddResetHook(&Time::Reset);
    return true;
}();
}  // namespace

float Time::DeltaTime() {
    return g.inFixed ? g.fixedDelta : g.delta;
}
float Time::UnscaledDeltaTime() {
    return g.unscaledDelta;
}
float Time::CurrentTime() {
    return static_cast<float>(g.inFixed ? g.fixedTime : g.time);
}
double Time::CurrentTimeAsDouble() {
    return g.inFixed ? g.fixedTime : g.time;
}
float Time::UnscaledTime() {
    return static_cast<float>(g.unscaledTime);
}
double Time::UnscaledTimeAsDouble() {
    return g.unscaledTime;
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(g.unscaledTime);
}
float Time::TimeSinceLevelLoad() {
    // Subtracts in double and narrows last, so a short time since loading stays precise even when
    // game time is large.
    return static_cast<float>(g.time - g.levelLoadTime);
}
int Time::FrameCount() {
    return g.frame;
}
float Time::TimeScale() {
    return g.scale;
}
void Time::SetTimeScale(float scale) {
    // Zero freezes game time, and fixed steps with it once they have caught up, while unscaled
    // time runs on. Negative scales become zero, so game time cannot run backwards.
    g.scale = std::max(0.0f, scale);
}
float Time::MaximumDeltaTime() {
    return g.maxDelta;
}
void Time::SetMaximumDeltaTime(float seconds) {
    g.maxDelta = std::max(0.001f, seconds);
}
float Time::FixedDeltaTime() {
    return g.fixedDelta;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps the step above zero; a zero step would never close the gap to game time, and
    // every frame would run to the step cap.
    g.fixedDelta = std::max(0.0001f, seconds);
}
float Time::FixedTime() {
    return static_cast<float>(g.fixedTime);
}
bool Time::InFixedTimeStep() {
    return g.inFixed;
}

void Time::BeginFrame(float rawDelta) {
    // Clamped before scaling: with the default limit a 2 s hitch counts as 1/3 s, and at scale 0.5
    // game time gains about 0.167 s.
    float d = std::clamp(rawDelta, 0.0f, g.maxDelta);
    ++g.frame;
    g.unscaledDelta = d;
    g.delta = d * g.scale;
    g.unscaledTime += d;
    // Relaxed order is enough because readers take this one number and infer nothing about other
    // data from it.
    g_unscaledShared.store(g.unscaledTime, std::memory_order_relaxed);
    g.time += g.delta;
    g.fixedStepsThisFrame = 0;
}

// The 1e-9 slack still lets a step run when rounding puts its end a hair past game time.
bool Time::NextFixedStep() {
    // Fixed steps catch game time up, bounded so a long hitch cannot spiral.
    if (g.fixedTime + g.fixedDelta > g.time + 1e-9 || g.fixedStepsThisFrame >= 50) {
        // At the cap the backlog is dropped, not carried over. At scale 4 a 1/3 s frame adds 1.33
        // s, or 66 steps of 0.02; 50 run and the last 0.33 s is skipped.
        if (g.fixedStepsThisFrame >= 50) g.fixedTime = g.time;
        g.inFixed = false;
        return false;
    }
    g.fixedTime += g.fixedDelta;
    ++g.fixedStepsThisFrame;
    g.inFixed = true;
    return true;
}

void Time::EndFixedSteps() {
    // NextFixedStep clears this itself when it returns false; this covers a loop that is left
    // earlier.
    g.inFixed = false;
}
void Time::MarkLevelLoaded() {
    g.levelLoadTime = g.time;
}
void Time::Reset() {
    // Settings return to their defaults along with the clocks, time scale and fixed step included.
    g = TimeState{};
    g_unscaledShared = 0;
}
double Time::UnscaledTimeFromAnyThread() {
    return g_unscaledShared.load(std::memory_order_relaxed);
}

}  // namespace Engine
