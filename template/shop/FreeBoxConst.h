#pragma once

#include <array>

// The free box's waiting times in seconds, by step; the last step repeats.
struct FreeBoxConst {
    static constexpr std::array<int, 5> REGEN_TIME = {300, 600, 3600, 10800, 21600};
    static constexpr int LAST_INDEX = static_cast<int>(REGEN_TIME.size()) - 1;
};
