#pragma once

namespace Ostrel::Manager {

// The names of the game's own analytics events.
class TrackingController {
public:
    static constexpr const char* PLAY_LEVEL = "play_level";
    static constexpr const char* WIN_LEVEL = "win_level";
    static constexpr const char* FAIL_LEVEL = "fail_level";
    static constexpr const char* SELECT_SKIN = "select_skin";
    static constexpr const char* GET_SKIN = "get_skin";
    static constexpr const char* USE_BOOSTER = "use_booster";
};

}  // namespace Ostrel::Manager
