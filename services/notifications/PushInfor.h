#pragma once

#include <cstdint>
#include <string>

// One configurable reminder: when (days, hours, minutes ahead) and what it says. Nothing reads it.
class PushInfor {
public:
    std::int32_t Day = 0;
    std::int32_t Hour = 0;
    std::int32_t Minutes = 0;
    std::string Title;
    std::string Description;
};
