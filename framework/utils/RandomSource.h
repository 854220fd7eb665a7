#pragma once

#include <cstdint>

namespace Vantix {

// The framework's random numbers (random picks, weighted picks). One generator for the run,
// seeded from the system at start; tests seed it.
class RandomSource {
public:
    // [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static void SetSeed(std::uint32_t seed);
};

}  // namespace Vantix
