/*
 * Holds the one target size shared by the whole program, keeping both sides at least 1 pixel.
 */
#include "engine/render/Display.h"

namespace Engine {
namespace {
int g_width = Display::kDefaultWidth;
int g_height = Display::kDefaultHeight;
}  // namespace

int Display::width() {
    return g_width;
}
int Display::height() {
    return g_height;
}

void Display::SetSize(int width, int height) {
    g_width = width > 0 ? width : 1;
    g_height = height > 0 ? height : 1;
}

}  // namespace Engine
