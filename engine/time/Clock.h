#pragma once

#include <cstdint>
#include <memory>

#include "engine/time/DateTime.h"

namespace Engine {

// Where wall time comes from. The system source reads the operating system's clock; tests set a
// fixed time instead.
class WallClockSource {
public:
    virtual ~WallClockSource() = default;
    virtual std::int64_t UtcTicks() = 0;
    // Local time minus UTC at that moment, in ticks.
    virtual std::int64_t LocalOffsetTicks(std::int64_t utcTicks) = 0;
};

// The one reader of wall time: game code asks it for dates, never the system. Thread-safe (the
// log stamps its file lines from any thread). World::Reset goes back to the system clock.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now();  // local wall time
    static std::int64_t UtcTicks() { return UtcNow().Ticks(); }
    static std::int64_t LocalOffsetTicks();

    // Freezes the clock at `utc` with the given local offset; Advance moves it on (or back).
    static void SetFixed(DateTime utc, int localOffsetMinutes = 0);
    static void Advance(double seconds);
    static void SetSource(std::shared_ptr<WallClockSource> source);
    // From now on dates move with the frames' unscaled time from the present moment: the headless
    // twin's frames run far faster than real time, and its dates (capping stamps, the log's
    // stamps) keep pace with them rather than with the machine.
    static void FollowFrameTime();
    static void UseSystemClock();
};

}  // namespace Engine
