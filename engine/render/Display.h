#pragma once

namespace Engine {

// The size in pixels of what the frame is drawn to (the window's drawable area, or the offscreen
// surface). Screen positions and camera conversions use it; backends set it.
class Display {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
};

}  // namespace Engine
