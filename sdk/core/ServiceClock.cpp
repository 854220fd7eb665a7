/*
 * Holds the process-wide time that workers measure due times against, and in stepped mode drives
 * each frame's exchange between the workers and the main thread. Advance takes the source's time,
 * raises the epoch, wakes the workers and waits for their due jobs; then it sorts what those jobs
 * posted or scheduled and hands it on. Time, mode and epoch are atomics, because workers read them
 * while holding their own mutex; the lists and the source are guarded by the clock's mutex.
 */
#include "sdk/core/ServiceClock.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <tuple>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/time/MainThread.h"
#include "engine/time/Time.h"
#include "sdk/core/Worker.h"

namespace Sdk {
namespace {

using Nanos = ServiceClock::Nanos;

struct Held {
    ServiceClock::Key key;
    Worker* target = nullptr;  // null: a post to the main thread
    Nanos delay{0};
    std::function<void()> action;
};

struct ClockState {
    std::atomic<bool> stepped{false};
    std::atomic<long long> released{0};
    std::atomic<uint64_t> epoch{1};
    std::mutex mutex;  // guards what follows
    std::function<double()> source;
    std::vector<Worker*> workers;
    std::vector<Held> held;
    std::chrono::milliseconds waitLimit{2000};
    bool hookAdded = false;
};

ClockState& State() {
    static ClockState* state = new ClockState();  // service threads may still read it at exit
    return *state;
}

// Copies the list first because Wake takes the worker's own mutex; this way the clock's mutex is
// never held while waiting for a worker's.
void WakeAll() {
    std::vector<Worker*> workers;
    {
        std::lock_guard lock(State().mutex);
        workers = State().workers;
    }
    for (Worker* w : workers) w->Wake();
}

void AddResetHook() {
    ClockState& s = State();
    {
        std::lock_guard lock(s.mutex);
        // The flag is tested and set under one lock, so repeated UseSteps calls add the hook once.
        if (s.hookAdded) return;
        s.hookAdded = true;
    }
    Engine::World::AddResetHook([] { ServiceClock::UseWall(); });
}

// The added half makes the cast round to the nearest nanosecond instead of cutting off, for times
// of zero or more: 0.25 s gives 250000000.
Nanos FromSeconds(double seconds) {
    return Nanos(static_cast<long long>(seconds * 1e9 + 0.5));
}

}  // namespace

void ServiceClock::UseWall() {
    ClockState& s = State();
    {
        std::lock_guard lock(s.mutex);
        s.source = nullptr;
        s.held.clear();
    }
    s.stepped = false;
    Engine::MainThread::SetBeforeRun(nullptr);
    WakeAll();
}

void ServiceClock::UseSteps(std::function<double()> seconds) {
    if (!seconds) {
        UseWall();
        return;
    }
    AddResetHook();
    ClockState& s = State();
    {
        std::lock_guard lock(s.mutex);
        s.source = std::move(seconds);
        // Set directly, without the maximum that Advance applies, so a new source may start below
        // the time of the previous one. The source runs with the mutex held here and in Advance,
        // so it must not call clock functions that lock it.
        s.released = FromSeconds(s.source()).count();
        s.held.clear();
    }
    s.stepped = true;
    Engine::MainThread::SetBeforeRun([] { ServiceClock::Advance(); });
    WakeAll();
}

void ServiceClock::UseFrameTime() {
    UseSteps([] { return Engine::Time::UnscaledTimeAsDouble(); });
}

bool ServiceClock::Stepped() {
    return State().stepped.load();
}

Nanos ServiceClock::Now() {
    if (Stepped()) return Nanos(State().released.load());
    return std::chrono::duration_cast<Nanos>(std::chrono::steady_clock::now().time_since_epoch());
}

uint64_t ServiceClock::Epoch() {
    return State().epoch.load();
}

Nanos ServiceClock::Released() {
    return Nanos(State().released.load());
}

void ServiceClock::SetWaitLimit(std::chrono::milliseconds limit) {
    std::lock_guard lock(State().mutex);
    State().waitLimit = limit;
}

void ServiceClock::Register(Worker* worker) {
    std::lock_guard lock(State().mutex);
    State().workers.push_back(worker);
}

void ServiceClock::Unregister(Worker* worker) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase(s.workers, worker);
    // Held jobs carry a raw pointer to their worker, so those aimed at this one are dropped with
    // it.
    std::erase_if(s.held, [worker](const Held& h) { return h.target == worker; });
}

void ServiceClock::HoldPost(Key key, std::function<void()> action) {
    std::lock_guard lock(State().mutex);
    State().held.push_back(Held{std::move(key), nullptr, Nanos(0), std::move(action)});
}

void ServiceClock::HoldSchedule(Key key, Worker* target, Nanos delay, std::function<void()> job) {
    std::lock_guard lock(State().mutex);
    State().held.push_back(Held{std::move(key), target, delay, std::move(job)});
}

void ServiceClock::Advance() {
    ClockState& s = State();
    if (!Stepped()) return;
    std::vector<Worker*> workers;
    std::chrono::milliseconds limit;
    {
        std::lock_guard lock(s.mutex);
        if (!s.source) return;
        long long now = FromSeconds(s.source()).count();
        // The clock never runs back: a source that does (a test's reset) holds until it catches up.
        s.released = std::max(now, s.released.load());
        limit = s.waitLimit;
    }
    auto deadline = std::chrono::steady_clock::now() + limit;
    // Work that due jobs schedule for now runs in a further round of the same frame, so a chain of
    // immediate answers arrives together; a bound keeps a job that keeps rescheduling itself from
    // holding the frame.
    for (int round = 0; round < 16; ++round) {
        {
            std::lock_guard lock(s.mutex);
            // Makes the jobs already queued eligible: one added at epoch 7 runs once the epoch is
            // 8 and its time has been released. A job inserted at the end of this round is stamped
            // 8 and has to wait for the next increment.
            ++s.epoch;
            workers = s.workers;
        }
        for (Worker* w : workers) w->Wake();
        for (Worker* w : workers) {
            if (w->WaitDue(deadline)) continue;
            Engine::Debug::LogWarning(Engine::Format(
                "Service clock: '{0}' is still busy with work due by {1} s; the frame goes on without it",
                w->name(), std::chrono::duration<double>(Released()).count()));
            // The wait is used up, so the remaining workers and rounds are only checked, not given
            // a further full limit each.
            deadline = std::chrono::steady_clock::now();
        }
        std::vector<Held> held;
        {
            std::lock_guard lock(s.mutex);
            held.swap(s.held);
        }
        // Arrival order in the held list depends on thread timing; the key does not. Two jobs due
        // at the same time go by worker name, then by their order in that worker, and the posts of
        // a single job by sub.
        std::stable_sort(held.begin(), held.end(), [](const Held& a, const Held& b) {
            return std::tie(a.key.due, a.key.worker, a.key.order, a.key.sub) <
                   std::tie(b.key.due, b.key.worker, b.key.order, b.key.sub);
        });
        bool dueNow = false;
        for (Held& h : held) {
            if (!h.target) {
                Engine::MainThread::Post(std::move(h.action));
                continue;
            }
            // Only a job with no delay asks for another round. One with 5 ms lands beyond the
            // released time and waits for a later frame, and posts to the main thread need no
            // round at all.
            dueNow |= h.delay <= Nanos(0);
            h.target->Insert(Released() + h.delay, std::move(h.action));
        }
        if (!dueNow) break;
    }
}

}  // namespace Sdk
