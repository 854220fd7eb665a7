#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Task.h"

// Waits on the task library, each taking the calling component first. They are not tied to the
// component: they complete, and run their action, even after it is destroyed (the start-up
// sequence relies on that). An action that needs the component takes it as its parameter: it is
// handed over through a Ref, so it reads null once the component is gone.
//     ComponentAsyncExtensions::InvokeAsyncFrame(this, [](Splash* self) { if (self) self->Next(); }, 2);
class ComponentAsyncExtensions {
public:
    // Completes after `frame` frames, counted at the per-frame update step.
    static Engine::Task<> AsyncWaitFrame(const Engine::Behaviour* behaviour, int frame);
    // Completes after `time` seconds of game time.
    static Engine::Task<> AsyncWaitSeconds(const Engine::Behaviour* behaviour, float time);
    // Completes at the first frame at which the predicate holds (tested once a frame).
    static Engine::Task<> WaitUntil(const Engine::Behaviour* behaviour, std::function<bool()> predicate);

    // Fire and forget: wait, then run the action when set.
    static void InvokeAsyncFrame(const Engine::Behaviour* behaviour, std::function<void()> action, int frame);
    static void InvokeAsyncSeconds(const Engine::Behaviour* behaviour, std::function<void()> action,
                                   int seconds);
    static void InvokeAsyncPhysicsStep(const Engine::Behaviour* behaviour, std::function<void()> action);

    template <typename B>
    requires std::is_base_of_v<Engine::Behaviour, B>
    static void InvokeAsyncFrame(B* behaviour, std::function<void(B*)> action, int frame) {
        InvokeAsyncFrame(behaviour, Bind(behaviour, std::move(action)), frame);
    }
    template <typename B>
    requires std::is_base_of_v<Engine::Behaviour, B>
    static void InvokeAsyncSeconds(B* behaviour, std::function<void(B*)> action, int seconds) {
        InvokeAsyncSeconds(behaviour, Bind(behaviour, std::move(action)), seconds);
    }
    template <typename B>
    requires std::is_base_of_v<Engine::Behaviour, B>
    static void InvokeAsyncPhysicsStep(B* behaviour, std::function<void(B*)> action) {
        InvokeAsyncPhysicsStep(behaviour, Bind(behaviour, std::move(action)));
    }

private:
    template <typename B>
    static std::function<void()> Bind(B* behaviour, std::function<void(B*)> action) {
        if (!action) return {};
        return [self = Engine::Ref<B>(behaviour), action = std::move(action)] { action(self.Get()); };
    }
};
