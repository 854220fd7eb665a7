/*
 * Collects actions in a queue guarded by a mutex and runs them in batches on the thread that calls
 * RunPosted. A post goes to the posting thread's sink if a Redirect has set one, and to the queue
 * otherwise; a world reset empties the queue.
 */
#include "engine/time/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace Engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
// Until BindToCurrentThread is called, the thread that initialised the statics counts as the main
// one.
std::thread::id g_mainId = std::this_thread::get_id();
std::function<void()> g_beforeRun;
thread_local MainThread::Sink* t_sink = nullptr;

// Work posted for a world that has been reset is dropped with it.
[[maybe_unused]] const bool g_joined = [] {
    World::AddResetHook(&MainThread::Clear);
    return true;
}();
}  // namespace

void MainThread::Post(Action action) {
    if (!action) return;
    if (t_sink) {
        (*t_sink)(std::move(action));
        return;
    }
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(action));
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == g_mainId;
}
void MainThread::BindToCurrentThread() {
    g_mainId = std::this_thread::get_id();
}

void MainThread::SetBeforeRun(std::function<void()> gate) {
    g_beforeRun = std::move(gate);
}

void MainThread::RunPosted() {
    if (g_beforeRun) {
        try {
            g_beforeRun();
        } catch (const std::exception& e) {
            Debug::LogError(Format("Exception before the posted main-thread actions: {0}", e.what()));
        }
    }
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        // Taking the queue in one swap frees the lock before the actions run, so an action may
        // call Post; what it queues waits for the next RunPosted.
        batch.swap(g_queue);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Debug::LogError(Format("Exception in a posted main-thread action: {0}", e.what()));
        } catch (...) {
            Debug::LogError("Exception in a posted main-thread action");
        }
    }
}

void MainThread::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

// Keeping the earlier sink lets redirects nest, provided they end in reverse order on the thread
// that made them.
MainThread::Redirect::Redirect(Sink* sink) : previous_(t_sink) {
    t_sink = sink;
}
MainThread::Redirect::~Redirect() {
    t_sink = previous_;
}

}  // namespace Engine
