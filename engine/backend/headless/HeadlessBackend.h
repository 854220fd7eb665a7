#pragma once

namespace Engine {

// Runs the frame loop without a window, a fixed delta per frame, as fast as the machine allows.
class HeadlessBackend {
public:
    // frames < 0 runs until Application quit is asked for.
    static int Run(int frames, float delta);
    static void RequestQuit();
    static bool QuitRequested();
    static void ClearQuit();
};

}  // namespace Engine
