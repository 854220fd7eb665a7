/*
 * Translates the ad modes to and from their option words; the match is exact, so "Fill" or an
 * empty text gives nullopt.
 */
#include "sdk/core/Settings.h"

namespace Sdk {

std::optional<AdsMode> ParseAdsMode(std::string_view text) {
    if (text == "fill") return AdsMode::Fill;
    if (text == "nofill") return AdsMode::NoFill;
    if (text == "slow") return AdsMode::Slow;
    return std::nullopt;
}

std::string_view AdsModeName(AdsMode mode) {
    switch (mode) {
        case AdsMode::Fill:
            return "fill";
        case AdsMode::NoFill:
            return "nofill";
        case AdsMode::Slow:
            return "slow";
    }
    // Reached only by a value outside the enumerators.
    return "fill";
}

}  // namespace Sdk
