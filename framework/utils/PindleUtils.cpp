/*
 * Formats the clock's current date as zero-padded month, day and year, such as "03/07/2025".
 */
#include "framework/utils/PindleUtils.h"

#include <cstdio>

#include "framework/data/Clock.h"
#include "framework/data/TimeStruct.h"

std::string PindleUtils::NowShortDateString() {
    Vantix::Systems::TimeStruct now(Vantix::Clock::Now());
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", now.Month, now.Day, now.Year);
    return text;
}
