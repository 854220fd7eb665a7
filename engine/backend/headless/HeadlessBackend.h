#pragma once

#include <string>

namespace Engine {

// Runs the frame loop without a window, a fixed delta per frame, as fast as the machine allows.
// Frames are not drawn, except the one a screenshot asks for.
class HeadlessBackend {
public:
    // Installs what the engine asks the backend to make (image decoding, fonts, the audio device),
    // before anything loads; Run and RunScreenshot make sure of it too. Idempotent.
    static void Install();
    // frames < 0 runs until Application quit is asked for.
    static int Run(int frames, float delta);
    // Runs until `atSeconds` of frame time have passed, draws that frame offscreen at width x height
    // and writes it to `file` as PNG. 0 on success, 1 (and one log line) when it cannot be written.
    static int RunScreenshot(const std::string& file, float atSeconds, int width, int height, float delta);
};

}  // namespace Engine
