/*
 * Passes vibration and cancel requests straight on to the engine, and answers false to IsAndroid
 * in every case.
 */
#include "framework/sound/Vibrator.h"

#include "engine/device/Vibration.h"

namespace Vantix::Systems {

void Vibrator::Vibrate(std::int64_t miliseconds) {
    Engine::Vibration::Vibrate(miliseconds);
}

void Vibrator::Cancel() {
    Engine::Vibration::Cancel();
}

bool Vibrator::IsAndroid() {
    return false;
}

}  // namespace Vantix::Systems
