/*
 * Gives the time from an installed source, or from the engine's clock when there is none; a mutex
 * guards the shared source.
 */
#include "framework/data/Clock.h"

#include <mutex>

#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"

namespace Vantix {
namespace {
struct Source {
    std::mutex mutex;
    std::function<Clock::TimePoint()> fn;
};
// Never freed, so the clock still works during static destruction.
Source& ClockSource() {
    static Source* s = new Source();
    return *s;
}
}  // namespace

Clock::TimePoint Clock::Now() {
    std::function<TimePoint()> fn;
    {
        std::lock_guard lock(ClockSource().mutex);
        // Copied under the lock but called outside it, so a source may itself use this class
        // without deadlock.
        fn = ClockSource().fn;
    }
    if (fn) return fn();
    // The engine's clock is the one wall-clock reader, so tests that pin it pin this too.
    std::int64_t sinceEpoch = Engine::Clock::UtcTicks() - Engine::DateTime::kUnixEpochTicks;
    // A tick is 100 ns: 10,000,000 ticks give 1,000,000,000 ns, one second.
    return TimePoint(
        std::chrono::duration_cast<TimePoint::duration>(std::chrono::nanoseconds(sinceEpoch * 100)));
}

void Clock::SetSource(std::function<TimePoint()> source) {
    std::lock_guard lock(ClockSource().mutex);
    ClockSource().fn = std::move(source);
}

void Clock::SetNow(TimePoint fixed) {
    SetSource([fixed] { return fixed; });
}

void Clock::Reset() {
    SetSource(nullptr);
}

}  // namespace Vantix
