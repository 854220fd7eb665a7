#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

// A picture of the screen: RGBA8, rows top to bottom.
struct CapturedFrame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Reads the rendered frame back. The backend that draws frames installs the reader: the window
// reads the picture it last drew, headless runs raster the world offscreen at the screen size.
class FrameCapture {
public:
    using Reader = std::function<bool(CapturedFrame&)>;
    // Replaces the reader; null removes it. Survives World::Reset, like the other backend slots.
    static void SetReader(Reader reader);
    // The whole screen as drawn; false and one log line when there is no reader or it fails.
    static bool ReadScreen(CapturedFrame& out);
};

}  // namespace Engine
