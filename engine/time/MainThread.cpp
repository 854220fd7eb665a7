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
std::thread::id g_mainId = std::this_thread::get_id();

// Work posted for a world that has been reset is dropped with it.
[[maybe_unused]] const bool g_joined = [] {
    World::AddResetHook(&MainThread::Clear);
    return true;
}();
}  // namespace

void MainThread::Post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(action));
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == g_mainId;
}
void MainThread::BindToCurrentThread() {
    g_mainId = std::this_thread::get_id();
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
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

}  // namespace Engine
