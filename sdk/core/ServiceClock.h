#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Sdk {

class Worker;

// The one clock the stand-ins measure every delay on, owned by the application.
// Wall: real time; a worker runs a job when real time reaches it and its posts reach the main
// thread as the threads happen to run (the window). Stepped: the time a source gives (the
// headless game clock, or a counter a test steps), taken by the main thread at the start of each
// frame's posted work. Then every worker runs the jobs that were due by that time and scheduled
// before it, the main thread waits for them (boundedly), and what they posted to the main thread
// or scheduled next is handed on in due order, so the same frames get the same answers whatever
// the threads did. Work a job schedules for at once still arrives in that frame; work the main
// thread schedules arrives from the next frame on.
class ServiceClock {
public:
    using Nanos = std::chrono::nanoseconds;

    static void UseWall();
    static void UseSteps(std::function<double()> seconds);
    // Stepped on the engine's unscaled frame time.
    static void UseFrameTime();
    static bool Stepped();
    static Nanos Now();

    // Stepped: takes the source's time and lets the work due by then arrive (see above); the
    // main thread's RunPosted calls it. Does nothing on the wall clock.
    static void Advance();
    // Real time the main thread waits for one worker's due jobs before it goes on without them.
    static void SetWaitLimit(std::chrono::milliseconds limit);

    // Worker side.
    static void Register(Worker* worker);
    static void Unregister(Worker* worker);
    static uint64_t Epoch();
    static Nanos Released();
    // What a job running on a stepped worker posts or schedules, held until its frame's work is
    // all in. `key` orders the job (due, worker, order); `sub` orders within it.
    struct Key {
        Nanos due;
        std::string worker;
        uint64_t order;
        uint64_t sub;
    };
    static void HoldPost(Key key, std::function<void()> action);
    static void HoldSchedule(Key key, Worker* target, Nanos delay, std::function<void()> job);
};

}  // namespace Sdk
