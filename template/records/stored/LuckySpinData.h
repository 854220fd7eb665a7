#pragma once

#include <cstdint>
#include <tuple>

#include "template/records/stored/JsonRecord.h"

// The lucky wheel's spin state, stored under "LUCKY_SPIN_DATA": when the last free spin was taken
// (local date-time ticks, 0 for never) and how many ad spins were used since the last reset.
struct LuckySpinData {
    std::int64_t lastTimeFreeSpin = 0;
    int numAdSpin = 0;

    static LuckySpinData CreateLuckySpinData() { return {}; }

    static constexpr auto Fields() {
        using JsonRecord::Field;
        return std::tuple{Field("lastTimeFreeSpin", &LuckySpinData::lastTimeFreeSpin),
                          Field("numAdSpin", &LuckySpinData::numAdSpin)};
    }
};
