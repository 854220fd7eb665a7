/*
 * Draws integers and floats from one shared generator, which is created and seeded on first use.
 * Each draw advances it, so reseeding affects both kinds of Range.
 */
#include "framework/utils/RandomSource.h"

#include <random>

namespace Vantix {
namespace {
std::mt19937& Generator() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}
}  // namespace

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both its ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Closed at both ends, as the weighted pick expects.
    const double u = static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * u);
}

void RandomSource::SetSeed(std::uint32_t seed) {
    Generator().seed(seed);
}

}  // namespace Vantix
