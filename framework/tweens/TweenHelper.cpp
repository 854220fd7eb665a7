/*
 * Builds jump and path sequences for transforms. Jump drives a whole curve from one progress tween
 * and writes each point through a callback that its caller supplies. Path chains one position
 * tween per leg and turns the target between legs through state that the callbacks share. The
 * callbacks hold the target in a Ref and test it before each write. TweenRectJump and the path
 * methods can move the target during the call itself, before the sequence plays.
 */
#include "framework/tweens/TweenHelper.h"

#include <cmath>
#include <functional>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenKinds.h"
#include "engine/ui/RectTransform.h"

namespace Vantix::Tweening {
namespace {
using Engine::Vector3;
using Engine::Motion::Sequence;

struct Settings {
    Engine::Ease ease;
    int loops;
    Engine::LoopMode loopMode;
    bool unscaled;
    bool fixed;
};

Sequence NewSequence(Engine::Object* owner, const Settings& s) {
    Sequence seq = Engine::Motion::NewSequence(owner);
    // Loops belong to the sequence, so a whole jump or walk repeats, not one leg.
    seq.Ease(s.ease).Loops(s.loops, s.loopMode).Unscaled(s.unscaled).FixedStep(s.fixed);
    return seq;
}

// The quadratic arc through a control point `height` x 2 above the midpoint, so the curve passes
// `height` above it halfway. One eased progress drives the whole curve.
template <typename V>
Sequence Jump(Engine::Transform* target, V start, V end, V up, float height, float duration,
              const Settings& s, std::function<void(V)> write) {
    // From y 0 to y 4 with height 3, the control point is at 2 + 6 = 8. Halfway the curve gives
    // 0.5 * 8 + 0.25 * 4 = 5, which is 3 above the midpoint; the top, about 5.33, comes later, at
    // t = 2/3.
    V control = (start + end) * 0.5f + up * (2 * height);
    Sequence seq = NewSequence(target, s);
    Engine::Motion::Tween arc(Engine::TweenKinds::ValueFrom<float>(
        target, 0.0f, 1.0f, duration, [start, control, end, write = std::move(write)](float t) {
            float u = 1 - t;
            write(start * (u * u) + control * (2 * t * u) + end * (t * t));
        }));
    seq.Insert(0, arc);
    return seq;
}

// True tells the caller to give up; the callers then return an empty Sequence, so a missing target
// costs a warning.
bool MissingTarget(const void* target, const char* what) {
    if (target) return false;
    Engine::Debug::LogWarning(Engine::Format("{0} not built: its target is missing", what));
    return true;
}

// The rotation that points +z along `forward` with +y as near to up as it can be.
Engine::Quaternion LookRotation(Vector3 forward) {
    Vector3 f = forward.Normalized();
    Vector3 r = Vector3::Cross(Vector3::Up(), f);
    // The length is compared squared: 1e-10 means a sine of the angle to the vertical below 1e-5.
    if (r.SqrMagnitude() < 1e-10f) {
        // Straight up or down: turn about x from +z.
        return Engine::Quaternion::AngleAxis(f.y > 0 ? -90.0f : 90.0f, Vector3::Right());
    }
    r = r.Normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f of the rotation matrix to a quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Engine::Quaternion q;
    // The trace equals 4w^2 - 1, so when it is positive w is large enough to divide by, and k is
    // 4w. The other branches solve first for the component with the largest diagonal entry, which
    // keeps k away from zero. Facing +x gives a trace of 1, k of about 2.83 and q of about (0,
    // 0.707, 0, 0.707), a quarter turn about y.
    if (trace > 0) {
        float k = std::sqrt(trace + 1) * 2;
        q = {(m21 - m12) / k, (m02 - m20) / k, (m10 - m01) / k, 0.25f * k};
    } else if (m00 > m11 && m00 > m22) {
        float k = std::sqrt(1 + m00 - m11 - m22) * 2;
        q = {0.25f * k, (m01 + m10) / k, (m02 + m20) / k, (m21 - m12) / k};
    } else if (m11 > m22) {
        float k = std::sqrt(1 + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / k, 0.25f * k, (m12 + m21) / k, (m02 - m20) / k};
    } else {
        float k = std::sqrt(1 + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / k, (m12 + m21) / k, 0.25f * k, (m10 - m01) / k};
    }
    return q.Normalized();
}

// A leg too short to give a direction keeps the facing the target has.
void Face(Engine::Transform* t, Vector3 leg) {
    if (leg.Magnitude() > 1e-5f) t->SetRotation(LookRotation(leg));
}

// One state is shared by the turn callbacks of a walk, which keep it alive. `index` is the current
// leg, and `vectors` holds one displacement per leg.
struct PathState {
    int index = 0;
    std::vector<Vector3> vectors;
    Engine::Ref<Engine::Transform> target;
};

Sequence Path(Engine::Transform* target, const std::vector<Vector3>& points, float duration,
              Engine::Space space, const Settings& s) {
    if (MissingTarget(target, "Path walk")) return {};
    Sequence seq = NewSequence(target, s);
    size_t n = points.size();
    // Fewer than two points make no leg: the sequence comes back empty and the target is not
    // moved.
    if (n < 2) return seq;
    auto state = std::make_shared<PathState>();
    state->target = target;
    state->vectors.reserve(n - 1);
    float length = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        state->vectors.push_back(points[i + 1] - points[i]);
        length += state->vectors.back().Magnitude();
    }
    // A path of no length has nothing to walk: every leg takes no time and the walk ends at once.
    float speed = duration > 0 ? length / duration : 0.1f;
    if (space == Engine::Space::World)
        target->SetPosition(points[0]);
    else
        target->SetLocalPosition(points[0]);
    // The callback runs only after a leg, so the first facing is set here.
    Face(target, state->vectors[0]);

    std::function<void()> turn = [state] {
        ++state->index;
        Engine::Transform* t = state->target.Get();
        // In one pass over three points the callback runs twice: index 1 turns to the second leg,
        // and index 2 fails this bound check, as no leg follows.
        if (t && state->index < static_cast<int>(state->vectors.size()))
            Face(t, state->vectors[state->index]);
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        // Time is shared out by length: legs of 3 and 1 over 2 seconds give a speed of 2, so they
        // take 1.5 and 0.5 seconds. With a duration of zero or below the speed is 0.1, and the
        // same legs take 30 and 10.
        float legLength = state->vectors[i].Magnitude();
        float legDuration = speed > 0 ? legLength / speed : 0;
        Engine::Motion::Tween leg(
            Engine::TweenKinds::Position(target, points[i] + state->vectors[i], legDuration, space));
        leg.Ease(s.ease);
        seq.Append(leg).AppendCallback(turn);
    }
    return seq;
}
}  // namespace

Sequence TweenHelper::TweenJump(Engine::Transform* target, Vector3 endValue, float height, float duration,
                                Engine::Ease ease, int loops, Engine::LoopMode loopMode, bool unscaled,
                                bool fixed) {
    if (MissingTarget(target, "Jump")) return {};
    Engine::Ref<Engine::Transform> t(target);
    // The start is read when the sequence is built, so a move made before it plays does not shift
    // the arc.
    return Jump<Vector3>(target, target->position(), endValue, Vector3::Up(), height, duration,
                         {ease, loops, loopMode, unscaled, fixed}, [t](Vector3 p) {
                             if (t) t->SetPosition(p);
                         });
}

Sequence TweenHelper::TweenLocalJump(Engine::Transform* target, Vector3 endValue, float height,
                                     float duration, Engine::Ease ease, int loops, Engine::LoopMode loopMode,
                                     bool unscaled, bool fixed) {
    if (MissingTarget(target, "Jump")) return {};
    Engine::Ref<Engine::Transform> t(target);
    return Jump<Vector3>(target, target->localPosition(), endValue, Vector3::Up(), height, duration,
                         {ease, loops, loopMode, unscaled, fixed}, [t](Vector3 p) {
                             if (t) t->SetLocalPosition(p);
                         });
}

Sequence TweenHelper::TweenRectJump(Engine::RectTransform* target, Engine::Vector2 startValue,
                                    Engine::Vector2 endValue, float height, float duration, Engine::Ease ease,
                                    int loops, Engine::LoopMode loopMode, bool unscaled, bool fixed) {
    if (MissingTarget(target, "Jump")) return {};
    // The target is placed at the given start at once, not when the sequence first plays.
    target->SetAnchoredPosition(startValue);
    Engine::Ref<Engine::RectTransform> t(target);
    return Jump<Engine::Vector2>(target, startValue, endValue, Engine::Vector2::Up(), height, duration,
                                 {ease, loops, loopMode, unscaled, fixed}, [t](Engine::Vector2 p) {
                                     if (t) t->SetAnchoredPosition(p);
                                 });
}

Sequence TweenHelper::TweenRect3DJump(Engine::RectTransform* target, Vector3 endValue, float height,
                                      float duration, Engine::Ease ease, int loops, Engine::LoopMode loopMode,
                                      bool unscaled, bool fixed) {
    if (MissingTarget(target, "Jump")) return {};
    Engine::Ref<Engine::RectTransform> t(target);
    // Up has no z part, so z runs straight from start to end and only y carries the arc.
    return Jump<Vector3>(target, target->anchoredPosition3D(), endValue, Vector3::Up(), height, duration,
                         {ease, loops, loopMode, unscaled, fixed}, [t](Vector3 p) {
                             if (t) t->SetAnchoredPosition3D(p);
                         });
}

Sequence TweenHelper::TweenPath(Engine::Transform* target, const std::vector<Vector3>& points, float duration,
                                Engine::Ease ease, int loops, Engine::LoopMode loopMode, bool unscaled,
                                bool fixed) {
    return Path(target, points, duration, Engine::Space::World, {ease, loops, loopMode, unscaled, fixed});
}

Sequence TweenHelper::TweenLocalPath(Engine::Transform* target, const std::vector<Vector3>& points,
                                     float duration, Engine::Ease ease, int loops, Engine::LoopMode loopMode,
                                     bool unscaled, bool fixed) {
    // The points are read in the parent's space, both for the placement at the first one and for
    // each leg.
    return Path(target, points, duration, Engine::Space::Local, {ease, loops, loopMode, unscaled, fixed});
}

}  // namespace Vantix::Tweening
