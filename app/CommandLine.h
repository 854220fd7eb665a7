#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Ostrel::App {

// The game's command line. Unknown flags, bad values and flags that cannot go together are an
// error (exit 2 with a usage line); whatever is accepted is finite and in the ranges below.
struct CommandLine {
    static constexpr float kMaxAt = 3600.0f;  // --at: one hour of game time at most

    bool help = false;
    bool version = false;
    bool headless = false;
    int frames = -1;            // headless: stop after this many frames
    std::string dataDir;        // overrides OSTREL_DATA_DIR and $XDG_DATA_HOME/ostrel
    std::string screenshot;     // write one frame to this PNG
    float screenshotAt = 0.0f;  // game seconds, 0 to kMaxAt
    int autoplay = 0;           // levels to play by their solutions; 0 for none, else at least 1
    bool challenge = false;     // the start-up lands in the challenge scene
    int scene = -1;             // --scene: the build index the start-up lands in; -1 for the usual
    std::string popup;          // --popup: a template popup path pushed once the start scene is up
    int windowWidth = 540, windowHeight = 960;
    std::string network = "auto";  // auto | online | offline
    std::string ads = "fill";      // fill | nofill | slow
    std::string remoteConfig;      // JSON file of remote values
    std::string record;            // write the play's input here (JSON lines)
    std::string replay;            // play this recorded input back
    std::vector<std::string> errors;

    // The scenes --scene may name, by name or build index; the two start-up scenes are not among them.
    struct StartScene {
        const char* name;
        int buildIndex;
    };
    static const std::vector<StartScene>& StartScenes();

    static CommandLine Parse(int argc, const char* const* argv);
    static std::string HelpText();
    static std::string VersionText();
};

}  // namespace Ostrel::App
