#pragma once

namespace Ostrel::App {

// The two start-up scenes: the idle scene (build index 0), first of the app, with the components
// every later scene relies on, and the loading scene (1) with its bar and the start-up sequence.
class StartupScenes {
public:
    static constexpr int kIdleIndex = 0;
    static constexpr const char* kIdleName = "Idle";
    static constexpr int kLoadingIndex = 1;
    static constexpr const char* kLoadingName = "Loading";

    static void BuildIdle();
    static void BuildLoading();
};

}  // namespace Ostrel::App
