#pragma once

#include <cstdint>

namespace Vantix::Systems {

// The bridge to the device's vibrator. The desktop has none, so requests go to the engine's
// vibration record.
class Vibrator {
public:
    static void Vibrate(std::int64_t miliseconds);
    static void Cancel();
    static bool IsAndroid();
};

}  // namespace Vantix::Systems
