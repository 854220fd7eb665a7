#pragma once

namespace Ostrel::App {

// The classic game scene (build index 3) with its authored values.
class ClassicScene {
public:
    static constexpr int kBuildIndex = 3;
    static constexpr const char* kName = "Classic";

    // Builds the scene into the active scene: camera, sound manager, eraser, controller and
    // everything the controller is given.
    static void Build();
    // The templates and registrations the scene relies on; Build calls it.
    static void RegisterAssets();
};

}  // namespace Ostrel::App
