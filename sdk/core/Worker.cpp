#include "sdk/core/Worker.h"

#include <pthread.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace Sdk {
namespace {
bool Later(const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}
}  // namespace

void Worker::Schedule(std::chrono::nanoseconds delay, std::function<void()> job) {
    if (!job) return;
    std::lock_guard lock(mutex_);
    jobs_.push_back(Job{std::chrono::steady_clock::now() + delay, nextOrder_++, std::move(job)});
    std::push_heap(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) { return Later(a, b); });
    if (!thread_.joinable()) {
        stopping_ = false;
        thread_ = std::thread([this] { Loop(); });
        threadId_ = thread_.get_id();
    }
    wake_.notify_one();
}

void Worker::Stop() {
    std::thread joining;
    {
        std::lock_guard lock(mutex_);
        jobs_.clear();
        if (OnWorkerThread()) return;
        stopping_ = true;
        joining = std::move(thread_);
        wake_.notify_all();
    }
    if (joining.joinable()) joining.join();
    std::lock_guard lock(mutex_);
    stopping_ = false;
    threadId_ = std::thread::id{};
    idle_.notify_all();
}

bool Worker::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, timeout, [this] { return jobs_.empty() && !running_; });
}

size_t Worker::Pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + (running_ ? 1 : 0);
}

void Worker::Loop() {
    std::string shortName = name_.substr(0, 15);
    pthread_setname_np(pthread_self(), shortName.c_str());
    auto later = [](const Job& a, const Job& b) { return Later(a, b); };
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (jobs_.empty()) {
            idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            continue;
        }
        auto due = jobs_.front().due;
        if (std::chrono::steady_clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        std::pop_heap(jobs_.begin(), jobs_.end(), later);
        Job job = std::move(jobs_.back());
        jobs_.pop_back();
        running_ = true;
        lock.unlock();
        try {
            job.run();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(
                Engine::Format("{0}: exception on the service thread: {1}", name_, e.what()));
        } catch (...) {
            Engine::Debug::LogError(Engine::Format("{0}: exception on the service thread", name_));
        }
        job.run = nullptr;
        lock.lock();
        running_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace Sdk
