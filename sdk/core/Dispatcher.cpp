/*
 * Carries a service's callbacks and timed steps to the right thread after a delay. Raise, RaiseVia
 * and After all go through Schedule, which ties each job to the alive token of that moment.
 * Shutdown turns the token false, so jobs still waiting do nothing when their turn comes.
 */
#include "sdk/core/Dispatcher.h"

#include "engine/time/MainThread.h"
#include "sdk/core/Guard.h"
#include "sdk/core/Timing.h"

namespace Sdk {

Dispatcher::Dispatcher(std::string service, Delivery delivery)
    : service_(service),
      journal_(std::make_shared<Journal>(service)),
      delivery_(delivery),
      worker_(std::move(service)),
      alive_(std::make_shared<std::atomic<bool>>(true)) {}

AliveToken Dispatcher::Alive() const {
    std::lock_guard lock(mutex_);
    return alive_;
}

void Dispatcher::Schedule(Delivery delivery, int delayMs, std::function<void()> job) {
    AliveToken alive = Alive();
    auto run = [alive, job = std::move(job)] {
        if (alive->load()) job();
    };
    switch (delivery) {
        case Delivery::Inline:
            // Inline ignores the delay and runs inside the caller's own call, so the caller must
            // not hold a lock that the job takes.
            run();
            break;
        case Delivery::Worker:
            worker_.Schedule(Timing::Scaled(delayMs), std::move(run));
            break;
        case Delivery::MainThread:
            // The worker only waits out the delay. The token is checked on the main thread, so a
            // shutdown after the post still silences the job.
            worker_.Schedule(Timing::Scaled(delayMs),
                             [run = std::move(run)] { Engine::MainThread::Post(run); });
            break;
    }
}

void Dispatcher::Raise(std::string name, std::vector<std::string> args, int delayMs,
                       std::function<void()> callback) {
    RaiseVia(delivery(), std::move(name), std::move(args), delayMs, std::move(callback));
}

void Dispatcher::RaiseVia(Delivery delivery, std::string name, std::vector<std::string> args, int delayMs,
                          std::function<void()> callback) {
    // Without a callback nothing is scheduled, and the journal gets no entry either.
    if (!callback) return;
    auto journal = journal_;
    Schedule(delivery, delayMs,
             [journal, name = std::move(name), args = std::move(args), callback = std::move(callback)] {
                 journal->RecordCallback(name, args);
                 Guarded(journal->service(), name, callback);
             });
}

void Dispatcher::After(int delayMs, std::function<void()> job) {
    Delivery mode = delivery() == Delivery::Inline ? Delivery::Inline : Delivery::Worker;
    Schedule(mode, delayMs, [name = service_, job = std::move(job)] { Guarded(name, "a timed step", job); });
}

void Dispatcher::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        // The old token silences earlier jobs, and the fresh one lets later ones run. The lock is
        // released before the worker stops, because a job still running may call Alive(), which
        // takes the same mutex.
        alive_->store(false);
        alive_ = std::make_shared<std::atomic<bool>>(true);
    }
    worker_.Stop();
}

}  // namespace Sdk
