#pragma once

namespace Ostrel::App {

// The challenge game scene (build index 5) with its authored values.
class ChallengeScene {
public:
    static constexpr int kBuildIndex = 5;
    static constexpr const char* kName = "Challenge";

    // Builds the scene into the active scene: camera, sound manager, eraser, controller and
    // everything the controller is given.
    static void Build();
};

}  // namespace Ostrel::App
