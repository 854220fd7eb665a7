/*
 * Holds the screen's size and density in one state, created on first use together with the hook
 * that restores its defaults.
 */
#include "engine/render/Screen.h"

#include <cmath>

#include "engine/core/World.h"

namespace Engine {
namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
};

ScreenState& State() {
    // Never freed, so the pointer the hook captured stays valid.
    static ScreenState* state = [] {
        auto* s = new ScreenState();
        World::AddResetHook([s] { *s = ScreenState(); });
        return s;
    }();
    return *state;
}
}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
float Screen::Dpi() {
    return State().dpi;
}

void Screen::SetSize(int width, int height) {
    State().width = width < 1 ? 1 : width;
    State().height = height < 1 ? 1 : height;
}

void Screen::SetDpi(float dpi) {
    // NaN and infinity also give the default.
    State().dpi = std::isfinite(dpi) && dpi > 0.0f ? dpi : kDefaultDpi;
}

}  // namespace Engine
