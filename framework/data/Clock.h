#pragma once

#include <chrono>
#include <functional>

namespace Vantix {

// The one place framework code reads the wall clock (day keys, dates). The device layer installs
// its clock with SetSource; tests pin the time with SetNow.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The current instant (UTC).
    static TimePoint Now();
    // Empty: back to the system clock.
    static void SetSource(std::function<TimePoint()> source);
    static void SetNow(TimePoint fixed);
    static void Reset();
};

}  // namespace Vantix
