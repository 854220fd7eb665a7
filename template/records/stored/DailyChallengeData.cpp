/*
 * Builds the default challenge record, with its month taken from the engine clock.
 */
#include "template/records/stored/DailyChallengeData.h"

#include <cstdio>

#include "engine/time/Clock.h"

namespace Pindle {

DailyChallengeData::DailyChallengeData() : GiftStateList(GIFT_COUNT, false) {
    Engine::DateTime now = Engine::Clock::Now();
    char month[16];
    // Zero padding keeps the width fixed: month 3 becomes "03".
    std::snprintf(month, sizeof month, "%04d-%02d", now.Year(), now.Month());
    CurrentMonth = month;
}

}  // namespace Pindle
