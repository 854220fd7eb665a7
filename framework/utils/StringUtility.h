#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/data/ConvertTimeType.h"

// Number and time texts for labels, and version comparison.
class StringUtility {
public:
    // Groups of three digits joined by ".": 1234567 gives "1.234.567"; negative gives "".
    static std::string StandardNumber(std::int64_t number);
    // The "#,##0" layout with "," between groups: 1500 gives "1,500", -1500 "-1,500".
    static std::string GroupedNumber(std::int64_t number);
    // "K", "M" or "B" without decimals: 1500 gives "1K"; below 1000 (and negative) plain.
    static std::string NumberToShortString(std::int64_t number);
    static std::string ConvertIntToTimeStr(ConvertTimeType type, double totalSeconds);
    static std::string ConvertIntToTimeStr(double totalSeconds);
    static ConvertTimeType GetConvertTimeTypeByParam(double totalSeconds);
    // 1, 0 or -1, comparing the dot-separated pieces as numbers. A piece that is not a number is
    // reported once and the texts compare as 0.
    static int CompareVersion(std::string_view first, std::string_view second);
    // The same comparison; nullopt (and no log line) where a piece it reaches is not a number.
    static std::optional<int> TryCompareVersion(std::string_view first, std::string_view second);

    // Callers wrap log values in these; no markup is added.
    static std::string Red(std::string_view text) { return std::string(text); }
    static std::string Blue(std::string_view text) { return std::string(text); }
    static std::string Green(std::string_view text) { return std::string(text); }
    static std::string Yellow(std::string_view text) { return std::string(text); }
    static std::string Orange(std::string_view text) { return std::string(text); }
    static std::string B(std::string_view text) { return std::string(text); }
};
