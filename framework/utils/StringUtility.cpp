/*
 * Turns numbers and durations into label texts and compares dotted version strings. The duration
 * form without a type picks one from the length and then calls the typed form. Both version
 * comparisons share CompareVersionPieces and differ only in how they treat an unreadable piece:
 * one passes on nullopt, the other logs the piece and returns 0.
 */
#include "framework/utils/StringUtility.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/base/Log.h"

namespace {

// Pads to at least two digits and keeps the sign in front: 5 gives "05", -5 gives "-05", 123 stays
// "123".
std::string D2(std::int64_t v) {
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}

// Keeps empty pieces: "1..2" gives "1", "" and "2", and an empty text gives one empty piece. The
// views point into the given text, so it must outlive them.
std::vector<std::string_view> SplitDots(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        pieces.push_back(
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return pieces;
}

// As the game's integer parse: surrounding spaces and a leading sign allowed.
std::optional<int> ParsePiece(std::string_view piece) {
    while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front()))) piece.remove_prefix(1);
    while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back()))) piece.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus, so the plus is dropped by hand.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    if (piece.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The end check rejects trailing characters, so "3b" is not read as 3.
    if (ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

std::optional<int> CompareVersionPieces(std::string_view first, std::string_view second,
                                        std::string_view* badPiece) {
    // Identical texts are equal without being parsed, even when their pieces are not numbers.
    if (first == second) return 0;
    auto a = SplitDots(first);
    auto b = SplitDots(second);
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        auto x = ParsePiece(a[i]);
        auto y = ParsePiece(b[i]);
        if (!x || !y) {
            if (badPiece) *badPiece = !x ? a[i] : b[i];
            return std::nullopt;
        }
        // The first difference decides, so later pieces are never parsed: "1.10" against "1.9"
        // gives 1 because 10 is above 9.
        if (*x != *y) return *x > *y ? 1 : -1;
    }
    // When the shared pieces are equal, the longer text is greater, so "1.2" against "1.2.0" gives
    // -1.
    if (a.size() != b.size()) return a.size() > b.size() ? 1 : -1;
    return 0;
}

}  // namespace

std::string StringUtility::GroupedNumber(std::int64_t number) {
    std::string digits = std::to_string(number);
    const size_t first = digits[0] == '-' ? 1 : 0;
    // Works from the right, so an insertion never shifts the positions still to come. Starting
    // after the sign prevents a comma right behind the minus.
    for (size_t at = digits.size(); at > first + 3;) {
        at -= 3;
        digits.insert(at, 1, ',');
    }
    return digits;
}

std::string StringUtility::StandardNumber(std::int64_t number) {
    if (number == 0) return "0";
    if (number < 0) return "";
    std::vector<std::int64_t> groups;
    // Lowest group first: 1005 gives 5 and 1. The top group is printed bare and the others are
    // padded to three digits, giving "1.005".
    for (std::int64_t n = number; n > 0; n /= 1000) groups.push_back(n % 1000);
    std::string out = std::to_string(groups.back());
    for (size_t i = groups.size() - 1; i-- > 0;) {
        std::string g = std::to_string(groups[i]);
        out += '.';
        out.append(3 - g.size(), '0');
        out += g;
    }
    return out;
}

std::string StringUtility::NumberToShortString(std::int64_t number) {
    if (number == 0) return "0";
    // The cast cuts the fraction rather than rounding, so 1,999,999,999 gives "1B".
    if (number >= 1'000'000'000) return std::to_string(static_cast<std::int64_t>(number / 1e9)) + "B";
    if (number >= 1'000'000) return std::to_string(static_cast<std::int64_t>(number / 1e6)) + "M";
    if (number >= 1000) return std::to_string(static_cast<std::int32_t>(number) / 1000) + "K";
    return std::to_string(static_cast<std::int32_t>(number));
}

std::string StringUtility::ConvertIntToTimeStr(ConvertTimeType type, double totalSeconds) {
    // The duration type's range: about 29,000 years either way.
    if (!std::isfinite(totalSeconds) || std::fabs(totalSeconds) > 9.2e11) {
        Engine::Debug::LogWarning(Engine::Format("StringUtility: {0} seconds is no duration", totalSeconds));
        return "";
    }
    // Whole milliseconds, rounded, as the duration type keeps them.
    const auto ms = static_cast<std::int64_t>(totalSeconds * 1000.0 + (totalSeconds >= 0 ? 0.5 : -0.5));
    const std::int64_t days = ms / 86'400'000;
    // Each unit is the remainder within the next larger one. For 90061 seconds that is 1 day, 1
    // hour, 1 minute and 1 second, so ddHH gives "1d01h" and Hms gives "1:01:01", without the day.
    const std::int64_t hours = ms / 3'600'000 % 24;
    const std::int64_t minutes = ms / 60'000 % 60;
    const std::int64_t seconds = ms / 1000 % 60;
    switch (type) {
        case ConvertTimeType::ddHH:
            return std::to_string(days) + "d" + D2(hours) + "h";
        case ConvertTimeType::HHmmss:
            return std::to_string(hours) + "h:" + D2(minutes) + "m:" + D2(seconds) + "s";
        case ConvertTimeType::HHmm:
            return D2(hours) + "h:" + D2(minutes) + "m";
        case ConvertTimeType::mmss:
            return D2(minutes) + "m:" + D2(seconds) + "s";
        case ConvertTimeType::ms:
            return D2(minutes) + ":" + D2(seconds);
        case ConvertTimeType::Hms:
            return std::to_string(hours) + ":" + D2(minutes) + ":" + D2(seconds);
    }
    return "";
}

std::string StringUtility::ConvertIntToTimeStr(double totalSeconds) {
    return ConvertIntToTimeStr(GetConvertTimeTypeByParam(totalSeconds), totalSeconds);
}

// Below an hour gives minutes and seconds, below a day adds hours, and from 86400 seconds on it is
// days and hours. Negative values fall in the first case.
ConvertTimeType StringUtility::GetConvertTimeTypeByParam(double totalSeconds) {
    if (totalSeconds < 3600) return ConvertTimeType::ms;
    if (totalSeconds < 86400) return ConvertTimeType::Hms;
    return ConvertTimeType::ddHH;
}

std::optional<int> StringUtility::TryCompareVersion(std::string_view first, std::string_view second) {
    return CompareVersionPieces(first, second, nullptr);
}

int StringUtility::CompareVersion(std::string_view first, std::string_view second) {
    std::string_view bad;
    if (auto result = CompareVersionPieces(first, second, &bad)) return *result;
    Engine::Debug::LogWarning(Engine::Format(
        "StringUtility: cannot compare versions '{0}' and '{1}': '{2}' is not a number", first, second, bad));
    return 0;
}
