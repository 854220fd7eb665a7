/*
 * Builds the waits and delayed actions out of small coroutines in the unnamed namespace, which
 * hold the awaiting code. The public methods ignore their component argument and pass the
 * remaining ones on. The Async and WaitUntil forms return the task for the caller to await, while
 * the Invoke forms start it and let it go with Forget.
 */
#include "framework/utils/ComponentAsyncExtensions.h"

#include <algorithm>
#include <limits>

namespace {

Engine::Task<> AfterFrames(int frame) {
    co_await Engine::Tasks::Frames(frame);
}

Engine::Task<> AfterSeconds(float time) {
    co_await Engine::Tasks::DelaySeconds(time);
}

Engine::Task<> Until(std::function<bool()> predicate) {
    co_await Engine::Tasks::WaitUntil(std::move(predicate));
}

// The action is taken by value so that the coroutine frame owns it. A reference could dangle,
// since the caller has usually returned by the time the wait ends.
Engine::Task<> RunAfterFrames(std::function<void()> action, int frame) {
    co_await Engine::Tasks::Frames(frame);
    // Calling an empty std::function throws, so an unset action just ends the task.
    if (action) action();
}

Engine::Task<> RunAfterMilliseconds(std::function<void()> action, int milliseconds) {
    co_await Engine::Tasks::Delay(milliseconds);
    if (action) action();
}

Engine::Task<> RunAfterFixedStep(std::function<void()> action) {
    co_await Engine::Tasks::NextFixedStep();
    if (action) action();
}

}  // namespace

Engine::Task<> ComponentAsyncExtensions::AsyncWaitFrame(const Engine::Behaviour*, int frame) {
    return AfterFrames(frame);
}

Engine::Task<> ComponentAsyncExtensions::AsyncWaitSeconds(const Engine::Behaviour*, float time) {
    return AfterSeconds(time);
}

Engine::Task<> ComponentAsyncExtensions::WaitUntil(const Engine::Behaviour*,
                                                   std::function<bool()> predicate) {
    return Until(std::move(predicate));
}

void ComponentAsyncExtensions::InvokeAsyncFrame(const Engine::Behaviour*, std::function<void()> action,
                                                int frame) {
    RunAfterFrames(std::move(action), frame).Forget();
}

void ComponentAsyncExtensions::InvokeAsyncSeconds(const Engine::Behaviour*, std::function<void()> action,
                                                  int seconds) {
    // The product is taken in 64 bits and capped before it is narrowed: 3,000,000 seconds would be
    // 3,000,000,000 ms, so it becomes 2,147,483,647.
    const long long ms = std::min<long long>(seconds * 1000LL, std::numeric_limits<int>::max());
    RunAfterMilliseconds(std::move(action), static_cast<int>(ms)).Forget();
}

void ComponentAsyncExtensions::InvokeAsyncPhysicsStep(const Engine::Behaviour*,
                                                      std::function<void()> action) {
    RunAfterFixedStep(std::move(action)).Forget();
}
