#pragma once

#include <functional>

namespace Engine {

// Hands work from any thread to the main thread; posted actions run at the start of the next
// frame, in posting order.
class MainThread {
public:
    static void Post(std::function<void()> action);
    static bool IsMainThread();
    // The thread that calls this becomes the main thread (the frame loop does, at start-up).
    static void BindToCurrentThread();
    static void RunPosted();
    static void Clear();
};

}  // namespace Engine
