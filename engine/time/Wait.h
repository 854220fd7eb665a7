#pragma once

#include <functional>

namespace Engine {

// What a suspended routine or task is waiting for.
struct WaitSpec {
    enum class Kind { Frame, Seconds, Realtime, Until, While, Fixed, Child };
    Kind kind = Kind::Frame;
    double due = 0;  // Seconds: game time; Realtime: unscaled time
    int frame = 0;   // Frame: resume once the frame count passes this
    std::function<bool()> predicate;
    int child = 0;  // Child: the routine id waited for
};

// Waits a routine can co_await.
struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForFixedUpdate {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

}  // namespace Engine
