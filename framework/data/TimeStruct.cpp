/*
 * Builds calendar records from numbers or a clock instant, compares them by day and converts them
 * to and from JSON.
 */
#include "framework/data/TimeStruct.h"

namespace Vantix::Systems {

// Stores the numbers unchecked, so a month of 13 is kept as given.
TimeStruct::TimeStruct(int year, int month, int day, int hour, int minute, int second)
    : Year(year), Month(month), Day(day), Hour(hour), Minute(minute), Second(second) {}

// Splits the instant into whole days and the rest of the day. floor rounds towards the past, so
// one second before the epoch becomes 23:59:59 of the previous day, where truncation would leave a
// negative time.
TimeStruct::TimeStruct(std::chrono::system_clock::time_point dateTime) {
    using namespace std::chrono;
    auto day = floor<days>(dateTime);
    year_month_day ymd{day};
    hh_mm_ss<seconds> tod{floor<seconds>(dateTime - day)};
    Year = static_cast<int>(ymd.year());
    Month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    Day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    Hour = static_cast<int>(tod.hours().count());
    Minute = static_cast<int>(tod.minutes().count());
    Second = static_cast<int>(tod.seconds().count());
}

// The first differing field decides, from year down to day: year 2, month 1 is later than year 1,
// month 12. The same day or an earlier one gives false.
bool TimeStruct::IsNewDay(const TimeStruct& checkPointDay) const {
    if (Year != checkPointDay.Year) return Year > checkPointDay.Year;
    if (Month != checkPointDay.Month) return Month > checkPointDay.Month;
    return Day > checkPointDay.Day;
}

void to_json(nlohmann::json& j, const TimeStruct& t) {
    j = nlohmann::json{{"Year", t.Year}, {"Month", t.Month},   {"Day", t.Day},
                       {"Hour", t.Hour}, {"Minute", t.Minute}, {"Second", t.Second}};
}

// Keys must match those in to_json. An absent field becomes 0, but a field of the wrong type or a
// non-object throws.
void from_json(const nlohmann::json& j, TimeStruct& t) {
    t.Year = j.value("Year", 0);
    t.Month = j.value("Month", 0);
    t.Day = j.value("Day", 0);
    t.Hour = j.value("Hour", 0);
    t.Minute = j.value("Minute", 0);
    t.Second = j.value("Second", 0);
}

}  // namespace Vantix::Systems
