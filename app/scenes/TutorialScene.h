#pragma once

namespace Ostrel::App {

// The tutorial scene (build index 2): its camera, the tutorial figure, the controller with its
// materials and effects, and the cover shown until the screens are up.
class TutorialScene {
public:
    static constexpr int kBuildIndex = 2;
    static constexpr const char* kName = "Tutorial";

    static void Build();
    // The templates and registrations the scene relies on; Build calls it.
    static void RegisterAssets();
};

}  // namespace Ostrel::App
