#pragma once

namespace Ostrel::App {

// The template's lobby scene (build index 4): the level path with the mascot. No game path
// loads it; the command line's --scene and the template shop's back button do.
class LobbyScene {
public:
    static constexpr int kBuildIndex = 4;
    static constexpr const char* kName = "LobbyScene";

    static void Build();
};

}  // namespace Ostrel::App
