#pragma once

#include <chrono>

#include <nlohmann/json.hpp>

namespace Vantix::Systems {

// A calendar date and time of day, stored as JSON with its six fields.
struct TimeStruct {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    TimeStruct() = default;
    TimeStruct(int year, int month, int day, int hour, int minute, int second);
    // The civil date and time of the instant as the clock reads it (UTC).
    explicit TimeStruct(std::chrono::system_clock::time_point dateTime);

    // Whether this date is a later calendar day than the checkpoint's; the time of day is ignored.
    bool IsNewDay(const TimeStruct& checkPointDay) const;

    bool operator==(const TimeStruct&) const = default;
};

void to_json(nlohmann::json& j, const TimeStruct& t);
void from_json(const nlohmann::json& j, TimeStruct& t);

}  // namespace Vantix::Systems
