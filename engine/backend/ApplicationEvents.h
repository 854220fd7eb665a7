#pragma once

namespace Engine {

// Where window focus and minimising become the game's focus and pause hooks. Repeats of the
// current state are ignored, so behaviours hear each change once.
class ApplicationEvents {
public:
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    static bool focused();
    static bool paused();
};

}  // namespace Engine
