/*
 * Checks the calendar arithmetic of DateTime and the replaceable clock built on it. Fixed cases
 * are converted from parts to ticks and back, then inputs beyond the valid range are shown to stop
 * at its limits. The clock test sets a fixed time, moves it, and relies on World::Reset to return
 * to the system's time.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/time/Clock.h"
#include "tests/support/WorldFixture.h"

using Engine::DateTime;

namespace {

TEST(DateTime, PartsAndTicksAgree) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        std::int64_t ticks;
        int dayOfWeek, dayOfYear;
    };
    // Ticks count from the start of year 1 at 10,000 per millisecond, and weekdays from Sunday as
    // 0. For 29 February 2024 the day of the year is 31 + 29 = 60, and the weekday 4 is a
    // Thursday.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, 1, 1},
        {1970, 1, 1, 0, 0, 0, 0, 621'355'968'000'000'000, 4, 1},
        {2000, 1, 1, 0, 0, 0, 0, 630'822'816'000'000'000, 6, 1},
        {2024, 2, 29, 12, 34, 56, 789, 638'448'068'967'890'000, 4, 60},
        {2023, 12, 31, 23, 59, 59, 999, 638'396'639'999'990'000, 0, 365},
        {9999, 12, 31, 23, 59, 59, 999, 3'155'378'975'999'990'000, 5, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        DateTime t = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(t.Ticks(), c.ticks);
        DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.mo);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.Hour(), c.h);
        EXPECT_EQ(back.Minute(), c.mi);
        EXPECT_EQ(back.Second(), c.s);
        EXPECT_EQ(back.Millisecond(), c.ms);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
    }
}

TEST(DateTime, OutOfRangeInputIsClampedNotWrapped) {
    EXPECT_EQ(DateTime::FromParts(2023, 2, 30).Day(), 28);
    EXPECT_EQ(DateTime::FromParts(2024, 2, 30).Day(), 29);
    EXPECT_EQ(DateTime::FromParts(2024, 13, 1).Month(), 12);
    EXPECT_EQ(DateTime(-5).Ticks(), 0);
    EXPECT_EQ(DateTime(DateTime::kMaxTicks).AddDays(1).Ticks(), DateTime::kMaxTicks);
    // This many seconds is far beyond a 64-bit tick count, so the limit has to hold before any
    // conversion to an integer.
    EXPECT_EQ(DateTime(0).AddSeconds(-1e30).Ticks(), 0);
    EXPECT_EQ(DateTime::FromParts(2024, 2, 28, 23).AddSeconds(3600).ToString(), "2024-02-29 00:00:00");
}

class ClockTest : public Testing::WorldFixture {};

TEST_F(ClockTest, Clock_FixedTimeWithLocalOffsetAdvancesAndResetReturnsToTheSystem) {
    // The offset is in minutes: 120 turns 23:30 UTC into 01:30 local time on the next day.
    Engine::Clock::SetFixed(DateTime::FromParts(2024, 3, 1, 23, 30), 120);
    EXPECT_EQ(Engine::Clock::UtcNow().ToString(), "2024-03-01 23:30:00");
    EXPECT_EQ(Engine::Clock::Now().ToString(), "2024-03-02 01:30:00");
    EXPECT_EQ(Engine::Clock::Now().kind(), DateTime::Kind::Local);
    Engine::Clock::Advance(90);
    EXPECT_EQ(Engine::Clock::UtcNow().ToString(), "2024-03-01 23:31:30");
    // Seconds may be negative. One day back from 1 March lands on 29 February, as 2024 is a leap
    // year.
    Engine::Clock::Advance(-86400);
    EXPECT_EQ(Engine::Clock::UtcNow().ToString(), "2024-02-29 23:31:30");

    Engine::World::Reset();
    std::int64_t system =
        DateTime::kUnixEpochTicks + static_cast<std::int64_t>(std::time(nullptr)) * DateTime::kTicksPerSecond;
    // std::time has whole seconds and the two clocks are read one after the other, hence the
    // five-second margin. The rounding to double is tiny beside it.
    EXPECT_NEAR(static_cast<double>(Engine::Clock::UtcTicks()), static_cast<double>(system),
                5.0 * DateTime::kTicksPerSecond);
}

}  // namespace
