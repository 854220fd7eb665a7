#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/MainThread.h"
#include "sdk/core/Guard.h"
#include "sdk/core/Journal.h"

namespace Sdk {

using AliveToken = std::shared_ptr<const std::atomic<bool>>;

template <typename T>
class Promise;

// The result of an asynchronous service call. A plain continuation runs on the thread that
// completes the call (a service thread), or at once on the calling thread when it has already
// completed; a main-thread continuation is always posted to the engine's main thread. Each
// continuation that runs is noted in the service's journal with its thread. A future whose
// service was shut down runs no more continuations.
template <typename T>
class Future {
public:
    using Continuation = std::function<void(const T&)>;

    Future() = default;

    void ContinueWith(Continuation c) const { Add(std::move(c), false); }
    void ContinueWithOnMainThread(Continuation c) const { Add(std::move(c), true); }

    bool Valid() const { return state_ != nullptr; }
    bool IsCompleted() const {
        if (!state_) return false;
        std::lock_guard lock(state_->mutex);
        return state_->value.has_value();
    }
    std::optional<T> Result() const {
        if (!state_) return std::nullopt;
        std::lock_guard lock(state_->mutex);
        return state_->value;
    }

private:
    friend class Promise<T>;
    struct State {
        std::mutex mutex;
        std::optional<T> value;
        std::vector<std::pair<bool, Continuation>> pending;
        std::string name;
        std::shared_ptr<Journal> journal;
        AliveToken alive;
    };

    void Add(Continuation c, bool main) const {
        if (!state_ || !c) return;
        std::unique_lock lock(state_->mutex);
        if (!state_->value) {
            state_->pending.emplace_back(main, std::move(c));
            return;
        }
        lock.unlock();
        Dispatch(state_, std::move(c), main);
    }

    static void Dispatch(const std::shared_ptr<State>& s, Continuation c, bool main) {
        if (main) {
            Engine::MainThread::Post([s, c = std::move(c)] { Run(s, c, true); });
        } else {
            Run(s, c, false);
        }
    }

    static void Run(const std::shared_ptr<State>& s, const Continuation& c, bool main) {
        if (s->alive && !s->alive->load()) return;
        if (s->journal)
            s->journal->RecordCallback(s->name + (main ? ".ContinueWithOnMainThread" : ".ContinueWith"));
        Guarded(s->journal ? s->journal->service() : std::string("service"), s->name + " continuation",
                [&] { c(*s->value); });
    }

    std::shared_ptr<State> state_;
};

// The stand-in's side of a Future.
template <typename T>
class Promise {
public:
    Promise(std::string name, std::shared_ptr<Journal> journal, AliveToken alive)
        : state_(std::make_shared<typename Future<T>::State>()) {
        state_->name = std::move(name);
        state_->journal = std::move(journal);
        state_->alive = std::move(alive);
    }

    Future<T> future() const {
        Future<T> f;
        f.state_ = state_;
        return f;
    }

    // The first result wins; later ones are ignored.
    void SetResult(T value) const {
        std::vector<std::pair<bool, typename Future<T>::Continuation>> run;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->value) return;
            state_->value = std::move(value);
            run.swap(state_->pending);
        }
        for (auto& [main, c] : run) Future<T>::Dispatch(state_, std::move(c), main);
    }

private:
    std::shared_ptr<typename Future<T>::State> state_;
};

}  // namespace Sdk
