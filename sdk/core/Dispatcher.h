#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/Delivery.h"
#include "sdk/core/Future.h"
#include "sdk/core/Journal.h"
#include "sdk/core/Worker.h"

namespace Sdk {

// The thread machinery one stand-in shares by all its calls: its journal, its service thread,
// its delivery mode, and the token that silences everything still in flight once it shuts down.
class Dispatcher {
public:
    Dispatcher(std::string service, Delivery delivery);
    ~Dispatcher() { Shutdown(); }
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    const std::string& service() const { return service_; }
    Journal& journal() { return *journal_; }
    const std::shared_ptr<Journal>& sharedJournal() const { return journal_; }

    Delivery delivery() const { return delivery_.load(); }
    void SetDelivery(Delivery delivery) { delivery_ = delivery; }

    void Record(std::string call, std::vector<std::string> args = {}) {
        journal_->RecordCall(std::move(call), std::move(args));
    }

    // Runs `callback` after `delayMs` (scaled) on the thread of the delivery mode; the journal
    // notes the callback, its arguments and its thread.
    void Raise(std::string name, std::vector<std::string> args, int delayMs, std::function<void()> callback);
    // Like Raise, with a delivery chosen by the caller rather than the stand-in's mode.
    void RaiseVia(Delivery delivery, std::string name, std::vector<std::string> args, int delayMs,
                  std::function<void()> callback);
    // A step of the stand-in's own timeline (a show's dwell, a countdown): on the service thread
    // after the delay, or at once when the mode is inline. Not journalled.
    void After(int delayMs, std::function<void()> job);

    // A future completed after `delayMs` on the thread of the delivery mode with what `produce`
    // gives there; nullopt leaves it pending for ever (a service that never answers).
    template <typename T>
    Future<T> Resolve(std::string name, int delayMs, std::function<std::optional<T>()> produce) {
        Promise<T> promise(std::move(name), journal_, Alive());
        Future<T> future = promise.future();
        Schedule(delivery(), delayMs, [promise, produce = std::move(produce)] {
            if (auto value = produce()) promise.SetResult(std::move(*value));
        });
        return future;
    }

    // Drops everything not yet delivered and joins the service thread. Callbacks already posted
    // to the main thread find the token dead and do nothing.
    void Shutdown();
    // True once the service thread has nothing pending (tests).
    bool WaitIdle(std::chrono::milliseconds timeout) { return worker_.WaitIdle(timeout); }
    AliveToken Alive() const;

private:
    void Schedule(Delivery delivery, int delayMs, std::function<void()> job);

    std::string service_;
    std::shared_ptr<Journal> journal_;
    std::atomic<Delivery> delivery_;
    Worker worker_;
    mutable std::mutex mutex_;
    std::shared_ptr<std::atomic<bool>> alive_;
};

}  // namespace Sdk
