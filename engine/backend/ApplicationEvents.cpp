/*
 * Holds the last known focus and pause state and broadcasts changes to the world. The new state is
 * stored before the broadcast, so hooks that ask for it get the new value.
 */
#include "engine/backend/ApplicationEvents.h"

#include "engine/core/World.h"

namespace Engine {
namespace {
bool g_focused = true;
bool g_paused = false;
}  // namespace

void ApplicationEvents::SetFocused(bool focused) {
    if (focused == g_focused) return;
    g_focused = focused;
    World::Get().BroadcastApplicationFocus(focused);
}

void ApplicationEvents::SetPaused(bool paused) {
    if (paused == g_paused) return;
    g_paused = paused;
    World::Get().BroadcastApplicationPause(paused);
}

bool ApplicationEvents::focused() {
    return g_focused;
}
bool ApplicationEvents::paused() {
    return g_paused;
}

}  // namespace Engine
