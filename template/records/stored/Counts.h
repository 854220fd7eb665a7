#pragma once

#include <cstdint>
#include <limits>
#include <optional>

// The template's counts (gold, tickets, items, levels) are 32-bit: a change that would leave that
// range has no value to store, so it is refused.
namespace Counts {

inline std::optional<int> Add(int count, std::int64_t delta) {
    std::int64_t sum = static_cast<std::int64_t>(count) + delta;
    if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(sum);
}

}  // namespace Counts
