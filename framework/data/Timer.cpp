/*
 * Counts elapsed time up to a set length in Update, raises an event on reaching it and runs a
 * smaller repeating action along the way. The running flag gates the counting, while started tells
 * a paused or finished timer from a stopped one.
 */
#include "framework/data/Timer.h"

#include "engine/time/Time.h"

void Timer::SetDuration(float seconds) {
    if (!running) totalSeconds = seconds;
}

void Timer::Run() {
    if (totalSeconds <= 0) return;
    elapsedSeconds = 0;
    running = true;
    started = true;
    miniElapsedSeconds = 0;
}

// Clears started as well, so Resume has no effect until Run is called again. The elapsed time is
// left as it was.
void Timer::Stop() {
    running = false;
    started = false;
}

void Timer::Pause() {
    if (running) running = false;
}

void Timer::Resume() {
    if (started) running = true;
}

// Works while running, unlike SetDuration. Adding 3 to a finished timer and then calling Resume
// counts on for about 3 seconds.
void Timer::AddTime(float seconds) {
    totalSeconds += seconds;
}

Vantix::ListenerId Timer::AddTimerFinishedListener(std::function<void()> listener,
                                                   const Engine::Object* owner) {
    return timerFinishedEvent.AddListener(std::move(listener), owner);
}

void Timer::ClearFinishedListener() {
    timerFinishedEvent.RemoveAllListeners();
}

// A length of zero or less switches the action off. The time already gathered towards the next
// call is kept.
void Timer::SetMiniAction(std::function<void()> action, float seconds) {
    miniAction = std::move(action);
    miniSeconds = seconds;
}

void Timer::Update() {
    if (!running) return;
    const float dt = Engine::Time::DeltaTime();
    // A listener or the small action may destroy this timer outright.
    const auto alive = Token();
    elapsedSeconds += dt;
    if (elapsedSeconds >= totalSeconds) {
        // Cleared before the event so that a listener can call SetDuration and Run to start the
        // next countdown.
        running = false;
        timerFinishedEvent.Invoke();
        if (!alive->load()) return;
    }
    if (miniSeconds > 0) {
        miniElapsedSeconds += dt;
        if (miniElapsedSeconds >= miniSeconds) {
            // Drops the overshoot: with a length of 0.5 and frames of 0.3, the action runs every
            // 0.6 seconds.
            miniElapsedSeconds = 0;
            // Calls a copy, so an action that replaces miniAction or destroys the timer does not
            // destroy the function being run.
            if (auto action = miniAction) action();
        }
    }
}
