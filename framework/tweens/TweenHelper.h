#pragma once

#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/tween/Motion.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Vantix::Tweening {

// Composite motions as tween sequences that play by themselves: a jump along a quadratic arc
// (passing `height` above the midpoint of start and end) and a walk along a polyline at one speed,
// turning to face each leg. The trailing settings act on the whole sequence.
class TweenHelper {
public:
    // Start from the target's world position, local position or anchored 3D position at the call.
    static Engine::Motion::Sequence TweenJump(Engine::Transform* target, Engine::Vector3 endValue,
                                              float height, float duration,
                                              Engine::Ease ease = Engine::kDefaultEase, int loops = 1,
                                              Engine::LoopMode loopMode = Engine::LoopMode::Restart,
                                              bool useUnscaledTime = false, bool useFixedUpdate = false);
    static Engine::Motion::Sequence TweenLocalJump(Engine::Transform* target, Engine::Vector3 endValue,
                                                   float height, float duration,
                                                   Engine::Ease ease = Engine::kDefaultEase, int loops = 1,
                                                   Engine::LoopMode loopMode = Engine::LoopMode::Restart,
                                                   bool useUnscaledTime = false, bool useFixedUpdate = false);
    // Puts the target at `startValue` first.
    static Engine::Motion::Sequence TweenRectJump(Engine::RectTransform* target, Engine::Vector2 startValue,
                                                  Engine::Vector2 endValue, float height, float duration,
                                                  Engine::Ease ease = Engine::kDefaultEase, int loops = 1,
                                                  Engine::LoopMode loopMode = Engine::LoopMode::Restart,
                                                  bool useUnscaledTime = false, bool useFixedUpdate = false);
    static Engine::Motion::Sequence TweenRect3DJump(Engine::RectTransform* target, Engine::Vector3 endValue,
                                                    float height, float duration,
                                                    Engine::Ease ease = Engine::kDefaultEase, int loops = 1,
                                                    Engine::LoopMode loopMode = Engine::LoopMode::Restart,
                                                    bool useUnscaledTime = false,
                                                    bool useFixedUpdate = false);

    // `duration` is for the whole path (0 or less: 0.1 units per second). The target is placed at
    // the first point; fewer than two points give an empty sequence and leave it alone. Only the
    // first cycle of a repeated walk turns the target.
    static Engine::Motion::Sequence TweenPath(Engine::Transform* target,
                                              const std::vector<Engine::Vector3>& points, float duration,
                                              Engine::Ease ease = Engine::kDefaultEase, int loops = 1,
                                              Engine::LoopMode loopMode = Engine::LoopMode::Restart,
                                              bool useUnscaledTime = false, bool useFixedUpdate = false);
    static Engine::Motion::Sequence TweenLocalPath(Engine::Transform* target,
                                                   const std::vector<Engine::Vector3>& points, float duration,
                                                   Engine::Ease ease = Engine::kDefaultEase, int loops = 1,
                                                   Engine::LoopMode loopMode = Engine::LoopMode::Restart,
                                                   bool useUnscaledTime = false, bool useFixedUpdate = false);
};

}  // namespace Vantix::Tweening
