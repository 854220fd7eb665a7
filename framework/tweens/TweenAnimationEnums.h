#pragma once

namespace Vantix::Systems {

// What an effect host does each time its object is enabled.
enum class TweenAnimationEnable : int { None = 0, Play = 1, Restart = 2 };

// What an effect host does each time its object is disabled.
enum class TweenAnimationDisable : int {
    None = 0,
    Pause = 1,
    Rewind = 2,
    Kill = 3,
    Complete = 4,
    DestroySceneObject = 5
};

// Which events an effect host raises (bit flags).
enum class TweenAnimationEvent : int { None = 0, OnStart = 1, OnPause = 2, OnResume = 4, OnComplete = 8 };

constexpr TweenAnimationEvent operator|(TweenAnimationEvent a, TweenAnimationEvent b) {
    return static_cast<TweenAnimationEvent>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasEvent(TweenAnimationEvent flags, TweenAnimationEvent bit) {
    return (static_cast<int>(flags) & static_cast<int>(bit)) != 0;
}

// The category of an effect, used when choosing one while authoring (Progress has no effect).
enum class TweenAnimationEffect : int {
    None = 0,
    Transform = 1,
    Rect = 2,
    Image = 3,
    Sprite = 4,
    Material = 5,
    Light = 6,
    Audio = 7,
    Progress = 8,
    Punch = 9,
    Shake = 10,
    Camera = 11
};

}  // namespace Vantix::Systems
