#pragma once

#include <functional>

namespace Engine {

// The stages that subsystems outside the core plug into. The order of a frame is fixed in
// FrameLoop::Step.
enum class FrameStage { Input, Tweens, Prefs, Render, Count };

class FrameLoop {
public:
    // One frame: time, posted work, fixed steps, input, Start, Update, routines, delayed calls and
    // tasks, tweens, LateUpdate, scene loads and unloads, destruction, preference hand-off, render.
    static void Step(float rawDelta);
    // Steps `frames` frames of `delta` each.
    static void Run(int frames, float delta);
    // Steps frames of `delta` until `seconds` of unscaled time have passed.
    static void RunSeconds(float seconds, float delta);

    using StageHook = std::function<void()>;
    // One hook per stage; setting it again replaces it. Hooks survive World::Reset.
    static void SetHook(FrameStage stage, StageHook hook);

    static float DefaultDelta() { return 1.0f / 90.0f; }
    static bool InFrame();
};

}  // namespace Engine
