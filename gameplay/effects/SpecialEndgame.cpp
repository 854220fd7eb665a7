/*
 * Runs the subclass's Do synchronously, then schedules its Complete as a delayed call.
 */
#include "gameplay/effects/SpecialEndgame.h"

namespace Ostrel::Core {

void SpecialEndgame::Play() {
    Do();
    Invoke("Complete", duration, [this] { Complete(); });
}

}  // namespace Ostrel::Core
