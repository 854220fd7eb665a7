/*
 * Runs delayed jobs one at a time on a lazily started thread, taking them from a heap ordered by
 * due time. Schedule and Insert feed the heap through Add, and Loop sleeps until the front job is
 * due, runs it unlocked and signals those waiting in WaitDue or WaitIdle. On a stepped clock, what
 * a job posts or schedules goes to ServiceClock under a sortable key instead of straight to its
 * target.
 */
#include "sdk/core/Worker.h"

#include <pthread.h>

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "engine/time/MainThread.h"
#include "sdk/core/ServiceClock.h"

namespace Sdk {
namespace {

// The standard heap functions keep the largest element in front, so the comparison is reversed to
// bring the earliest there. With equal due times, order 2 comes before order 3.
bool Later(const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

// The job a stepped worker is running on this thread, so that what it posts and schedules can be
// held and handed on in an order that does not depend on the threads.
struct Running {
    ServiceClock::Key key;
};
thread_local Running* t_running = nullptr;

// Hands out the job's key with sub 0, 1, 2 and so on, shared by its posts and its schedules, so
// their relative order survives the sort.
ServiceClock::Key NextKey(Running& r) {
    ServiceClock::Key key = r.key;
    ++r.key.sub;
    return key;
}

}  // namespace

Worker::Worker(std::string name) : name_(std::move(name)) {
    ServiceClock::Register(this);
}

Worker::~Worker() {
    Stop();
    ServiceClock::Unregister(this);
}

void Worker::Schedule(std::chrono::nanoseconds delay, std::function<void()> job) {
    if (!job) return;
    // The running job may belong to another worker: the key then comes from that job, while the
    // target is this worker. The delay is passed on unconverted, and Advance adds it to the
    // released time.
    if (t_running && ServiceClock::Stepped()) {
        ServiceClock::HoldSchedule(NextKey(*t_running), this, delay, std::move(job));
        return;
    }
    Add(ServiceClock::Now() + delay, std::move(job));
}

void Worker::Insert(std::chrono::nanoseconds due, std::function<void()> job) {
    if (job) Add(due, std::move(job));
}

void Worker::Add(std::chrono::nanoseconds due, std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(Job{due, nextOrder_++, ServiceClock::Epoch(), std::move(job)});
    std::push_heap(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) { return Later(a, b); });
    if (!thread_.joinable()) {
        // Loop first locks mutex_, which is held here, so threadId_ is set before the new thread
        // can run a job.
        thread_ = std::thread([this, generation = generation_] { Loop(generation); });
        threadId_ = thread_.get_id();
    }
    wake_.notify_one();
}

void Worker::Stop() {
    std::thread joining;
    {
        std::lock_guard lock(mutex_);
        jobs_.clear();
        // A thread cannot join itself, so a job that calls Stop only empties the queue and its
        // thread lives on.
        if (OnWorkerThread()) return;
        ++generation_;
        // Moving the handle out leaves thread_ not joinable, so an Add during the join starts a
        // fresh thread. The join itself must happen unlocked, since the old thread needs mutex_ to
        // leave Loop.
        joining = std::move(thread_);
        wake_.notify_all();
    }
    if (joining.joinable()) joining.join();
    std::lock_guard lock(mutex_);
    // Skipped when an Add has already started a new thread, whose id must stay.
    if (!thread_.joinable()) threadId_ = std::thread::id{};
    idle_.notify_all();
}

void Worker::Wake() {
    std::lock_guard lock(mutex_);
    wake_.notify_all();
}

// On a stepped clock a job is due once the clock was released past it after it was scheduled;
// on the wall clock once real time reaches it.
bool Worker::FrontDue() const {
    if (jobs_.empty()) return false;
    const Job& front = jobs_.front();
    if (ServiceClock::Stepped())
        return front.due <= ServiceClock::Released() && front.epoch < ServiceClock::Epoch();
    return front.due <= ServiceClock::Now();
}

bool Worker::WaitDue(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return idle_.wait_until(lock, deadline, [this] { return !running_ && !FrontDue(); });
}

bool Worker::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, timeout, [this] {
        if (running_) return false;
        return ServiceClock::Stepped() ? !FrontDue() : jobs_.empty();
    });
}

size_t Worker::Pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + (running_ ? 1 : 0);
}

void Worker::Loop(uint64_t generation) {
    // Linux limits a thread name to 15 characters plus the terminator and rejects longer ones.
    std::string shortName = name_.substr(0, 15);
    pthread_setname_np(pthread_self(), shortName.c_str());
    auto later = [](const Job& a, const Job& b) { return Later(a, b); };
    std::unique_lock lock(mutex_);
    while (generation_ == generation) {
        if (!FrontDue()) {
            idle_.notify_all();
            if (jobs_.empty() || ServiceClock::Stepped()) {
                // Stepped time moves only through the clock, which calls Wake, so a timed wait
                // would serve nothing.
                wake_.wait(lock);
            } else {
                using Steady = std::chrono::steady_clock;
                wake_.wait_until(lock, Steady::time_point(
                                           std::chrono::duration_cast<Steady::duration>(jobs_.front().due)));
            }
            // Every wake-up starts over, since it may be spurious or come from an earlier job, a
            // Stop or a change of clock.
            continue;
        }
        std::pop_heap(jobs_.begin(), jobs_.end(), later);
        Job job = std::move(jobs_.back());
        jobs_.pop_back();
        // The job has left the heap but is not done; without this flag the waiters would take the
        // worker for idle.
        running_ = true;
        lock.unlock();
        bool stepped = ServiceClock::Stepped();
        Running running{ServiceClock::Key{job.due, name_, job.order, 0}};
        Engine::MainThread::Sink hold = [&running](Engine::MainThread::Action action) {
            ServiceClock::HoldPost(NextKey(running), std::move(action));
        };
        {
            std::optional<Engine::MainThread::Redirect> redirect;
            if (stepped) {
                t_running = &running;
                redirect.emplace(&hold);
            }
            try {
                job.run();
            } catch (const std::exception& e) {
                Engine::Debug::LogError(
                    Engine::Format("{0}: exception on the service thread: {1}", name_, e.what()));
            } catch (...) {
                Engine::Debug::LogError(Engine::Format("{0}: exception on the service thread", name_));
            }
            t_running = nullptr;
        }
        // Destroys the job's captures unlocked, so their destructors may call this worker, and
        // before running_ falls, so a waiter finds them already released.
        job.run = nullptr;
        lock.lock();
        running_ = false;
        idle_.notify_all();
    }
}

}  // namespace Sdk
