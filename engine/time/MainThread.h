#pragma once

#include <functional>

namespace Engine {

// Hands work from any thread to the main thread; posted actions run at the start of the next
// frame, in posting order.
class MainThread {
public:
    using Action = std::function<void()>;
    using Sink = std::function<void(Action)>;

    static void Post(Action action);
    static bool IsMainThread();
    // The thread that calls this becomes the main thread (the frame loop does, at start-up).
    static void BindToCurrentThread();
    static void RunPosted();
    static void Clear();

    // Runs on the main thread at the start of every RunPosted, before the queue is taken: a
    // service clock uses it to let the work due by this frame arrive first. Empty removes it.
    static void SetBeforeRun(std::function<void()> gate);

    // While one lives, posts made on the thread that made it go to `sink` instead of the queue,
    // so that a caller can put posts of several threads into an order of its own.
    class Redirect {
    public:
        explicit Redirect(Sink* sink);
        ~Redirect();
        Redirect(const Redirect&) = delete;
        Redirect& operator=(const Redirect&) = delete;

    private:
        Sink* previous_;
    };
};

}  // namespace Engine
