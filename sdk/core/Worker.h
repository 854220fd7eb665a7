#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Sdk {

// One thread of a stand-in: runs jobs once the service clock reaches their due time, in due-time
// order (posting order on ties). The thread starts with the first job. An exception escaping a
// job is logged.
class Worker {
public:
    explicit Worker(std::string name);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Schedule(std::chrono::nanoseconds delay, std::function<void()> job);
    // Drops the jobs not yet run and joins the thread; a later Schedule starts it again. From a
    // job of this worker it only drops the pending jobs.
    void Stop();
    // True once nothing is pending or running (on a stepped clock: nothing that is due); false
    // when the timeout passed first.
    bool WaitIdle(std::chrono::milliseconds timeout);
    bool OnWorkerThread() const { return std::this_thread::get_id() == threadId_; }
    size_t Pending() const;
    const std::string& name() const { return name_; }

    // Service clock side: wakes the thread to look at the clock again; waits until the jobs due
    // on a stepped clock have run (false when the deadline passed first); puts in a job whose due
    // time was fixed while its scheduler ran.
    void Wake();
    bool WaitDue(std::chrono::steady_clock::time_point deadline);
    void Insert(std::chrono::nanoseconds due, std::function<void()> job);

private:
    struct Job {
        std::chrono::nanoseconds due;
        uint64_t order;
        uint64_t epoch;
        std::function<void()> run;
    };
    void Add(std::chrono::nanoseconds due, std::function<void()> job);
    bool FrontDue() const;
    void Loop(uint64_t generation);

    std::string name_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Job> jobs_;  // a heap on (due, order)
    uint64_t nextOrder_ = 0;
    bool running_ = false;
    // Each thread runs while the generation it was started in lasts; Stop ends it. A job added
    // while a stopped thread is still finishing starts a new thread, which the old one never
    // mistakes for its own.
    uint64_t generation_ = 0;
    std::thread thread_;
    std::atomic<std::thread::id> threadId_{};
};

}  // namespace Sdk
