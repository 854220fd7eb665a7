/*
 * Defines the coroutine type behind behaviour routines: a move-only owner of the coroutine frame,
 * and the promise that records what the routine waits for. Each co_await goes through an
 * await_transform overload, which builds an awaiter; on suspension that awaiter writes its wait
 * into the promise, where the scheduler reads it. The awaiters resume nothing themselves.
 */
#pragma once

#include <coroutine>
#include <utility>

#include "engine/time/Wait.h"

namespace Engine {

class Behaviour;

// A frame-stepped coroutine owned by a behaviour (StartCoroutine). It may co_await NextFrame,
// WaitForSeconds, WaitForSecondsRealtime, WaitForFixedUpdate, WaitUntil, WaitWhile or another
// Routine (which runs as a nested routine of the same owner).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitSpec wait;
        Behaviour* owner = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // The body doesn't start on creation, so the scheduler can set the owner before the first
        // line runs.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stopping at the end keeps the frame alive, so done() can still be asked; whoever holds
        // the handle must destroy it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct SetWait {
            promise_type* p;
            WaitSpec next;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) noexcept { p->wait = std::move(next); }
            void await_resume() const noexcept {}
        };
        SetWait await_transform(NextFrame);
        SetWait await_transform(WaitForSeconds w);
        SetWait await_transform(WaitForSecondsRealtime w);
        SetWait await_transform(WaitForFixedUpdate);
        SetWait await_transform(WaitUntil w);
        SetWait await_transform(WaitWhile w);

        struct NestedWait {
            promise_type* p;
            int childId;
            bool childDone;
            // A child that finished during its start lets the parent go on without suspending.
            bool await_ready() const noexcept { return childDone; }
            void await_suspend(Handle) noexcept {
                p->wait = WaitSpec{};
                p->wait.kind = WaitSpec::Kind::Child;
                p->wait.child = childId;
            }
            void await_resume() const noexcept {}
        };
        NestedWait await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    // Hands the frame to the caller, who must destroy it; this object is left empty and its
    // destructor does nothing.
    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace Engine
