/*
 * Pins down the text layouts of numbers and durations and the ordering of version strings, mostly
 * through tables of input and expected output. Each row stands alone, and the failing input is
 * printed with the mismatch. The last test also captures the log, because a malformed version is
 * reported there while the call itself returns a normal result.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "framework/utils/StringUtility.h"

namespace {

TEST(StringUtility, StandardNumberGroupsThreeDigits) {
    // Groups are joined by dots and padded with zeros, so 1050 is 1.050 and not 1.50. A negative
    // number gives an empty string.
    struct Case {
        std::int64_t number;
        const char* expected;
    } cases[] = {{0, "0"},
                 {-5, ""},
                 {999, "999"},
                 {1000, "1.000"},
                 {1050, "1.050"},
                 {1234567, "1.234.567"},
                 {1000005, "1.000.005"},
                 {70007, "70.007"}};
    for (const auto& c : cases) EXPECT_EQ(StringUtility::StandardNumber(c.number), c.expected) << c.number;
}

TEST(StringUtility, GroupedNumberPutsCommasBetweenThousands) {
    // The sign does not count as a digit: -999 gets no comma, and -1500 gets one after the 1.
    struct Case {
        std::int64_t number;
        const char* expected;
    } cases[] = {{0, "0"},          {999, "999"},   {1000, "1,000"},        {1500, "1,500"},
                 {-1500, "-1,500"}, {-999, "-999"}, {1234567, "1,234,567"}, {100000, "100,000"}};
    for (const auto& c : cases) EXPECT_EQ(StringUtility::GroupedNumber(c.number), c.expected) << c.number;
}

TEST(StringUtility, NumberToShortStringCutsWithoutDecimals) {
    // The number is cut, not rounded, so 999999 stays 999K instead of turning into 1000K. Negative
    // numbers are written out in full, and B is the largest unit, so twelve thousand million is
    // 12B.
    struct Case {
        std::int64_t number;
        const char* expected;
    } cases[] = {{0, "0"},         {999, "999"},          {1000, "1K"},    {1500, "1K"},
                 {999999, "999K"}, {1000000, "1M"},       {2750000, "2M"}, {1999999999, "1B"},
                 {-2500, "-2500"}, {12000000000LL, "12B"}};
    for (const auto& c : cases)
        EXPECT_EQ(StringUtility::NumberToShortString(c.number), c.expected) << c.number;
}

TEST(StringUtility, ConvertIntToTimeStrLaysOutEachType) {
    // 90000 s is one day and one hour: ddHH shows both, while Hms shows only the hour within the
    // day. HHmm drops the 5 seconds of 3725. 59.9996 is rounded to 60 before it is split, which
    // gives 01:00 and not 00:60. A value outside the enum gives an empty string.
    struct Case {
        ConvertTimeType type;
        double seconds;
        const char* expected;
    } cases[] = {
        {ConvertTimeType::ddHH, 90000, "1d01h"},   {ConvertTimeType::HHmmss, 3725, "1h:02m:05s"},
        {ConvertTimeType::HHmm, 3725, "01h:02m"},  {ConvertTimeType::mmss, 75, "01m:15s"},
        {ConvertTimeType::ms, 75, "01:15"},        {ConvertTimeType::Hms, 90000, "1:00:00"},
        {static_cast<ConvertTimeType>(9), 75, ""}, {ConvertTimeType::ms, 59.9996, "01:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtility::ConvertIntToTimeStr(c.type, c.seconds), c.expected) << c.seconds;
}

TEST(StringUtility, ConvertIntToTimeStrPicksTheLayoutBySize) {
    // The layout changes exactly at 3600 s, where hours appear, and at 86400 s, where days replace
    // minutes and seconds.
    struct Case {
        double seconds;
        const char* expected;
    } cases[] = {{59, "00:59"},     {75, "01:15"},    {3600, "1:00:00"},
                 {3725, "1:02:05"}, {86400, "1d00h"}, {90000, "1d01h"}};
    for (const auto& c : cases)
        EXPECT_EQ(StringUtility::ConvertIntToTimeStr(c.seconds), c.expected) << c.seconds;
}

TEST(StringUtility, CompareVersionComparesPiecesAsNumbers) {
    // Pieces compare as integers, so 2 is below 10 and 02 equals 2. If all shared pieces are
    // equal, the version with more pieces is the greater, even when the extra piece is 0.
    struct Case {
        const char* first;
        const char* second;
        int expected;
    } cases[] = {
        {"1.2.3", "1.2.3", 0}, {"2.0", "10.0", -1}, {"1.2.10", "1.2.9", 1}, {"1.2", "1.2.0", -1},
        {"1.2.0", "1.2", 1},   {"1.02", "1.2", 0},  {"3", "2.9.9", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtility::CompareVersion(c.first, c.second), c.expected)
            << c.first << " vs " << c.second;
}

TEST(StringUtility, CompareVersionReportsAPieceThatIsNoNumber) {
    Engine::LogCapture log;
    // A letter, an empty piece and a number too large for a 32-bit int each end the comparison
    // with 0, the same result as for equal versions; only the log tells them apart.
    EXPECT_EQ(StringUtility::CompareVersion("1.x", "1.2"), 0);
    EXPECT_EQ(StringUtility::CompareVersion("1..2", "1.0.2"), 0);
    EXPECT_EQ(StringUtility::CompareVersion("1.99999999999", "1.2"), 0);
    EXPECT_EQ(log.Count("is not a number"), 3);
    // A difference before the bad piece still decides.
    EXPECT_EQ(StringUtility::CompareVersion("2.x", "1.x"), 1);
}

}  // namespace
