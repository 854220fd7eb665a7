/*
 * Turns a tick count into calendar fields and back. An instance holds just the count and its kind:
 * the date getters recompute year, month and day through Split on each call, and the time getters
 * use division and remainder. The arithmetic methods pass their result through the constructor,
 * whose clamp keeps the count between 0 and kMaxTicks, so the remainders are never negative.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Engine {
namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDays = 719'162;

// Civil date <-> days since 1970-01-01, proleptic Gregorian (after H. Hinnant's public-domain
// algorithms).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February count as months of the year before, which puts the leap day at the end
    // of the shifted year.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Days since 1 March: 1 March gives (0 + 2) / 5 = 0 and 1 January gives (153 * 10 + 2) / 5 =
    // 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing: the last day of an era, 146096, gives
    // (146096 - 100 + 4 - 1) / 365 = 399, where a plain division would give 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

std::int64_t Clamp(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, Kind kind) : ticks_(Clamp(ticks)), kind_(kind) {}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             Kind kind) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Needs the year and month already in range: 2023-02-31 becomes 2023-02-28.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    millisecond = std::clamp(millisecond, 0, 999);
    std::int64_t days = DaysFromCivil(year, month, day) + kEpochDays;
    std::int64_t seconds = days * 86'400 + hour * 3600 + minute * 60 + second;
    return DateTime(seconds * kTicksPerSecond + millisecond * kTicksPerMillisecond, kind);
}

DateTime::Civil DateTime::Split() const {
    Civil c{};
    CivilFromDays(ticks_ / kTicksPerDay - kEpochDays, c.year, c.month, c.day);
    return c;
}

int DateTime::Year() const {
    return Split().year;
}
int DateTime::Month() const {
    return Split().month;
}
int DateTime::Day() const {
    return Split().day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ % kTicksPerDay / (3600 * kTicksPerSecond));
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / (60 * kTicksPerSecond) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / kTicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000);
}
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    // Day 719162, 1970-01-01, gives 719163 % 7 = 4, a Thursday.
    return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}
int DateTime::DayOfYear() const {
    Civil c = Split();
    return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}
DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Saturate instead of overflowing; the constructor clamps to the calendar's range.
    if (ticks > kMaxTicks) ticks = kMaxTicks + 1;
    // A step longer than the whole range ends on a limit from any start, so cutting it changes no
    // result, and the sum stays within 64 bits.
    if (ticks < -kMaxTicks) ticks = -kMaxTicks - 1;
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddSeconds(double seconds) const {
    double t = std::round(seconds * static_cast<double>(kTicksPerSecond));
    // The negated test also catches NaN, which becomes a step of 0; infinities become 9.0e18 with
    // their sign, which still fits the integer cast.
    if (!(std::fabs(t) < 9.0e18)) t = std::isnan(t) ? 0.0 : (t > 0 ? 9.0e18 : -9.0e18);
    return AddTicks(static_cast<std::int64_t>(t));
}

DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * 86'400.0);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    month = std::clamp(month, 1, 12);
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::string DateTime::ToString() const {
    Civil c = Split();
    char buffer[32];
    // The fraction of a second is dropped, not rounded, and the kind isn't shown.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, Hour(),
                  Minute(), Second());
    return buffer;
}

}  // namespace Engine
