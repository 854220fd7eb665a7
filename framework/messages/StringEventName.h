#pragma once

#include <string_view>

// The names of the event bus's text channel.
enum class StringEventName {
    GetPlayerName = 0,
    ChangePlayerName = 1,
    UseAnItem = 2,
};
inline constexpr int StringEventNameCount = 3;

std::string_view ToString(StringEventName name);
