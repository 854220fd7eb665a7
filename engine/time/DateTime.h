#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// A calendar date and time counted in 100 ns ticks since 0001-01-01 00:00, proleptic Gregorian,
// the form the game's records store. The kind says whether the ticks are local or UTC wall time.
class DateTime {
public:
    enum class Kind { Utc, Local };

    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400LL * kTicksPerSecond;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999

    DateTime() = default;
    // Ticks outside 0001-01-01 .. 9999-12-31 are clamped to that range.
    explicit DateTime(std::int64_t ticks, Kind kind = Kind::Utc);
    // Out-of-range parts are clamped (month 1-12, day to the month's length, and so on).
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, Kind kind = Kind::Utc);

    std::int64_t Ticks() const { return ticks_; }
    Kind kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 = Sunday
    int DayOfYear() const;  // 1-based
    DateTime Date() const;  // midnight of the same day

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

private:
    struct Civil {
        int year, month, day;
    };
    Civil Split() const;

    std::int64_t ticks_ = 0;
    Kind kind_ = Kind::Utc;
};

}  // namespace Engine
