/*
 * Answers time queries from a replaceable source, falling back to the system clock when none is
 * set. All access to the source goes through one mutex.
 */
#include "framework/Clock.h"

#include <mutex>

namespace Vantix {
namespace {
struct Source {
    std::mutex mutex;
    std::function<Clock::TimePoint()> fn;
};
Source& S() {
    static Source* s = new Source();
    return *s;
}
}  // namespace

Clock::TimePoint Clock::Now() {
    std::function<TimePoint()> fn;
    {
        // Copied under the lock but called outside it, so a source may itself use Clock without
        // deadlocking.
        std::lock_guard lock(S().mutex);
        fn = S().fn;
    }
    return fn ? fn() : std::chrono::system_clock::now();
}

void Clock::SetSource(std::function<TimePoint()> source) {
    std::lock_guard lock(S().mutex);
    S().fn = std::move(source);
}

void Clock::SetNow(TimePoint fixed) {
    SetSource([fixed] { return fixed; });
}

void Clock::Reset() {
    SetSource(nullptr);
}

}  // namespace Vantix
