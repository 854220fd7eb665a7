#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// The vibrator. There is no hardware on the desktop, so it records what it was asked; tests read
// the record. World::Reset clears it.
class Vibration {
public:
    struct Call {
        enum class Kind { Vibrate, Cancel };
        Kind kind;
        std::int64_t milliseconds;  // 0 for Cancel
        int frame;                  // Time::FrameCount() when asked
    };

    static void Vibrate(std::int64_t milliseconds);
    static void Cancel();
    static const std::vector<Call>& Calls();
    static void Clear();
};

}  // namespace Engine
