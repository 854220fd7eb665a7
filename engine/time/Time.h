#pragma once

namespace Engine {

// Frame time. Game time is scaled and clamped; unscaled time is the clamped frame delta summed,
// so headless runs are deterministic. Nothing here reads the wall clock.
class Time {
public:
    static float DeltaTime();  // the fixed step inside FixedUpdate
    static float UnscaledDeltaTime();
    static float CurrentTime();  // scaled game time since start
    static double CurrentTimeAsDouble();
    static float UnscaledTime();
    static double UnscaledTimeAsDouble();
    static float RealtimeSinceStartup();
    static float TimeSinceLevelLoad();
    static int FrameCount();
    // The unscaled time as of the last frame's start, safe to read from any thread.
    static double UnscaledTimeFromAnyThread();

    static float TimeScale();
    static void SetTimeScale(float scale);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float FixedTime();
    static bool InFixedTimeStep();

    // Frame loop internals.
    static void BeginFrame(float rawDelta);
    // Steps game time for each fixed step that is due; returns false when none is left.
    static bool NextFixedStep();
    static void EndFixedSteps();
    static void MarkLevelLoaded();
    static void Reset();
};

}  // namespace Engine
