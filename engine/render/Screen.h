#pragma once

namespace Engine {

// The screen's size in pixels and its density. The backends set them (the window's drawable
// size, the display's dpi); headless runs keep the portrait reference. World::Reset restores it.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 160.0f;

    static int Width();
    static int Height();
    static float Dpi();
    // Sizes below 1 become 1, a dpi that is not positive becomes the default: callers divide by them.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace Engine
