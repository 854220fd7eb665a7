#include "services/analytics/MParameter.h"

#include <charconv>
#include <cmath>

namespace Tavoro {
namespace {

// std::to_chars ignores the locale and, without a precision, writes the shortest text that reads
// back to the same value.
template <typename T>
std::string Chars(T v) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

template <typename F>
std::string FloatText(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return Chars(v);
}

}  // namespace

std::string MParameter::Text(float v) {
    return FloatText(v);
}

std::string MParameter::Text(double v) {
    return FloatText(v);
}

std::string MParameter::SignedText(std::int64_t v) {
    return Chars(v);
}

std::string MParameter::UnsignedText(std::uint64_t v) {
    return Chars(v);
}

}  // namespace Tavoro
