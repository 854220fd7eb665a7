#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Ostrel::App {

// The game's command line. Unknown flags are an error (exit 2 with a usage line).
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    int frames = -1;            // headless: stop after this many frames
    std::string dataDir;        // overrides OSTREL_DATA_DIR and $XDG_DATA_HOME/ostrel
    std::string screenshot;     // write one frame to this PNG
    float screenshotAt = 0.0f;  // game seconds
    int autoplay = 0;           // levels to play by their solutions
    bool challenge = false;     // the start-up lands in the challenge scene
    int windowWidth = 540, windowHeight = 960;
    std::string network = "auto";  // auto | online | offline
    std::string ads = "fill";      // fill | nofill | slow
    std::string remoteConfig;      // JSON file of remote values
    std::string record;            // write the play's input here (JSON lines)
    std::string replay;            // play this recorded input back
    std::vector<std::string> errors;

    static CommandLine Parse(int argc, const char* const* argv);
    static std::string HelpText();
    static std::string VersionText();
};

}  // namespace Ostrel::App
