#pragma once

#include <cstdint>
#include <string>

// A tournament's title, score and level as the web platform takes them.
struct FbTournamentData {
    std::string title;
    int32_t score = 0;
    int32_t level = 0;
};
