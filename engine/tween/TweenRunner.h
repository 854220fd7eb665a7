#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

class GameObject;

// The one tween core behind both call shapes. Tweens and sequences live in pooled slots and are
// reached through TweenId handles. Everything runs on the main thread; the frame advances all
// tweens in its tween stage (installed on first creation) and World::Reset clears them.
//
// Timeline of a tween: the start delay, then `loops` cycles (-1: endless), each the duration
// followed by the end delay, during which the value holds. The start value is read when the
// delay has passed. Callbacks: start (first play), update (each advance), step complete (each
// cycle's end, also the last), complete, then kill (whenever a tween goes for any reason except
// its owner's death or a world reset, which are silent). A finished tween is freed.
//
// Sequences hold tweens, callbacks and intervals on their own timeline; their loops, loop mode,
// ease, time and update settings govern the children, whose own such settings are ignored
// (their delays, durations and finite loops still count). Children advance in insertion order
// and fire their callbacks, and the sequence's callbacks fire, only while time runs forwards.
class TweenRunner {
public:
    using Callback = std::function<void()>;
    static constexpr size_t kDriverBytes = 176;

    // Creation. `owner` must be alive: the tween dies silently with it. `target` keys KillTweensOf;
    // `targetObject` is the scene object that KillTweensOn matches (either may be null).
    template <typename D, typename... A>
    static TweenId Create(Object* owner, const void* target, GameObject* targetObject, float duration,
                          A&&... args) {
        static_assert(sizeof(D) <= kDriverBytes, "tween driver too large for its slot");
        static_assert(alignof(D) <= alignof(std::max_align_t), "tween driver over-aligned");
        void* storage = nullptr;
        TweenId id = NewTween(owner, target, targetObject, duration, &storage);
        if (id) AttachDriver(id, new (storage) D(std::forward<A>(args)...));
        return id;
    }
    // A tween with no property: a timer for delays and delayed calls.
    static TweenId CreateEmpty(Object* owner, float duration);
    static TweenId CreateSequence(Object* owner);

    // Settings; they take effect on tweens that have not started yet (loops and pause at any time).
    static void SetEase(TweenId id, Ease ease);
    static void SetCustomEase(TweenId id, EaseFunction fn);
    static void SetDelay(TweenId id, float seconds);
    static void SetEndDelay(TweenId id, float seconds);
    static void SetLoops(TweenId id, int loops, LoopMode mode);
    static void SetUnscaledTime(TweenId id, bool unscaled);
    static void SetFixedStep(TweenId id, bool fixed);
    template <typename T>
    static bool SetFrom(TweenId id, const T& value) {
        return SetFromRaw(id, TweenTypeTag<T>(), &value);
    }
    static void OnStart(TweenId id, Callback fn);
    static void OnUpdate(TweenId id, Callback fn);
    static void OnStepComplete(TweenId id, Callback fn);
    static void OnComplete(TweenId id, Callback fn);
    static void OnKill(TweenId id, Callback fn);

    // Sequence building, before the sequence first advances. A child must be a fresh tween or
    // sequence that is in no other sequence.
    static void Append(TweenId sequence, TweenId child);
    static void Join(TweenId sequence, TweenId child);  // starts with the last appended or joined child
    static void Insert(TweenId sequence, float time, TweenId child);
    static void AppendCallback(TweenId sequence, Callback fn);
    static void InsertCallback(TweenId sequence, float time, Callback fn);
    static void AppendInterval(TweenId sequence, float seconds);

    // Control of top-level tweens and sequences (a tween inside a sequence can only be killed).
    static void Kill(TweenId id, bool complete = false);
    static void Complete(TweenId id);
    static void Pause(TweenId id);
    static void Play(TweenId id);
    static void Restart(TweenId id);
    static bool IsAlive(TweenId id);
    static bool IsPlaying(TweenId id);
    // Kills every tween whose target is `target`; returns how many.
    static int KillTweensOf(const void* target, bool complete = false);
    // Kills every tween whose target is `go` or one of its components.
    static int KillTweensOn(const GameObject* go, bool complete = false);
    static bool HasTweensOn(const GameObject* go);

    // Length of one cycle (duration plus end delay); a sequence's is that of its timeline.
    static float CycleDuration(TweenId id);
    static int AliveCount();
    // Where each live top-level tween stands on its timeline, in creation order (a run's state,
    // compared between runs).
    static std::vector<double> Positions();

    // The frame's tween stage. Tests may call it directly after Time::BeginFrame.
    static void Update();
    // Frees every tween without callbacks (the world reset hook).
    static void Clear();
    // Seed for shake points, rising per shake; reset with the world so runs repeat.
    static uint32_t NextSeed();

private:
    static TweenId NewTween(Object* owner, const void* target, GameObject* targetObject, float duration,
                            void** storage);
    static void AttachDriver(TweenId id, TweenDriver* driver);
    static bool SetFromRaw(TweenId id, const void* tag, const void* value);
};

}  // namespace Engine
