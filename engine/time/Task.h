#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/time/Wait.h"

namespace Engine {

namespace Detail {
struct TaskStateBase {
    bool done = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
};
template <typename T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

void RegisterTaskWait(std::coroutine_handle<> handle, WaitSpec wait);
bool WaitIsDue(const WaitSpec& wait);
void LogUnobservedTaskError(const std::exception_ptr& error);

template <typename T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }
    ~TaskPromiseBase() {
        // Destroyed before finishing (world reset): whatever awaits it can never resume either.
        if (!state->done && state->continuation) std::exchange(state->continuation, {}).destroy();
    }
    template <typename Promise>
    struct Final {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
            auto st = h.promise().state;
            st->done = true;
            auto next = std::exchange(st->continuation, {});
            // Nobody holds the task and nobody awaits it: the error would vanish, so log it.
            if (st->error && !next && st.use_count() <= 2) LogUnobservedTaskError(st->error);
            h.destroy();
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
};
}  // namespace Detail

// An awaitable coroutine on the main thread, not tied to any object. It starts at once and runs
// until its first wait; dropping the Task object lets it run on (fire and forget). An exception
// escaping an unawaited task is logged and contained.
template <typename T = void>
class Task {
public:
    struct promise_type : Detail::TaskPromiseBase<T> {
        Task get_return_object() { return Task(this->state); }
        auto final_suspend() noexcept {
            return typename Detail::TaskPromiseBase<T>::template Final<promise_type>{};
        }
        template <typename U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
        }
    };

    Task() = default;
    bool IsCompleted() const { return !state_ || state_->done; }
    bool IsFaulted() const { return state_ && state_->error; }
    const T& Result() const { return *state_->value; }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<Detail::TaskState<T>> st;
            bool await_ready() const noexcept { return !st || st->done; }
            void await_suspend(std::coroutine_handle<> h) noexcept { st->continuation = h; }
            T await_resume() {
                if (st && st->error) std::rethrow_exception(st->error);
                return std::move(*st->value);
            }
        };
        return Awaiter{state_};
    }

private:
    explicit Task(std::shared_ptr<Detail::TaskState<T>> s) : state_(std::move(s)) {}
    std::shared_ptr<Detail::TaskState<T>> state_;
};

template <>
class Task<void> {
public:
    struct promise_type : Detail::TaskPromiseBase<void> {
        Task get_return_object() { return Task(this->state); }
        auto final_suspend() noexcept { return Detail::TaskPromiseBase<void>::Final<promise_type>{}; }
        void return_void() {}
    };

    Task() = default;
    bool IsCompleted() const { return !state_ || state_->done; }
    bool IsFaulted() const { return state_ && state_->error; }
    // Fire and forget, said out loud.
    void Forget() const {}

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<Detail::TaskState<void>> st;
            bool await_ready() const noexcept { return !st || st->done; }
            void await_suspend(std::coroutine_handle<> h) noexcept { st->continuation = h; }
            void await_resume() {
                if (st && st->error) std::rethrow_exception(st->error);
            }
        };
        return Awaiter{state_};
    }

private:
    explicit Task(std::shared_ptr<Detail::TaskState<void>> s) : state_(std::move(s)) {}
    std::shared_ptr<Detail::TaskState<void>> state_;
};

// Waits a task can co_await.
namespace Tasks {
struct WaitAwaiter {
    WaitSpec wait;
    bool await_ready() const { return Detail::WaitIsDue(wait); }
    void await_suspend(std::coroutine_handle<> h) { Detail::RegisterTaskWait(h, std::move(wait)); }
    void await_resume() const noexcept {}
};
// Game time, as the awaitable waits of the game's task library.
WaitAwaiter Delay(int milliseconds);
WaitAwaiter DelaySeconds(float seconds);
WaitAwaiter DelayRealtime(int milliseconds);
// Completes after n frames have begun.
WaitAwaiter Frames(int n);
WaitAwaiter NextFrame();
WaitAwaiter NextFixedStep();
// Tested once now and then once a frame.
WaitAwaiter WaitUntil(std::function<bool()> predicate);
}  // namespace Tasks

}  // namespace Engine
