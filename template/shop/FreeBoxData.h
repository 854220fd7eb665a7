#pragma once

#include <cstdint>
#include <tuple>

#include "template/records/stored/JsonRecord.h"

// The free box's schedule: the step of the waiting-time table in use and three local times as
// tick counts (0 in a new record).
struct FreeBoxData {
    int index = 0;
    std::int64_t lastTimeReceive = 0;
    std::int64_t nextTimeReceive = 0;
    std::int64_t lastTimeResetIndex = 0;

    static constexpr auto Fields() {
        return std::tuple{JsonRecord::Field("index", &FreeBoxData::index),
                          JsonRecord::Field("lastTimeReceive", &FreeBoxData::lastTimeReceive),
                          JsonRecord::Field("nextTimeReceive", &FreeBoxData::nextTimeReceive),
                          JsonRecord::Field("lastTimeResetIndex", &FreeBoxData::lastTimeResetIndex)};
    }
};
