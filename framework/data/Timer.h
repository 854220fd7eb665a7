#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "framework/data/TimerFinishedEvent.h"

// A countdown in game time with an optional repeating small action. It counts in Update while
// running; the finished event is raised once per countdown.
class Timer : public Engine::Behaviour {
public:
    float totalSeconds = 0;
    float elapsedSeconds = 0;
    bool running = false;
    bool started = false;
    TimerFinishedEvent timerFinishedEvent;
    std::function<void()> miniAction;
    float miniSeconds = 0;
    float miniElapsedSeconds = 0;

    float Duration() const { return totalSeconds; }
    // Ignored while running.
    void SetDuration(float seconds);
    // Started and not running: a paused timer also reads as finished.
    bool Finished() const { return started && !running; }
    bool Running() const { return running; }
    float SecondsLeft() const { return totalSeconds - elapsedSeconds; }

    // Starts the countdown from zero; a length of zero or less starts nothing.
    void Run();
    void Stop();
    void Pause();
    // Counts on from where it stopped, also after the countdown finished.
    void Resume();
    void AddTime(float seconds);

    Vantix::ListenerId AddTimerFinishedListener(std::function<void()> listener,
                                                const Engine::Object* owner = nullptr);
    void ClearFinishedListener();
    void SetMiniAction(std::function<void()> action, float seconds);

    void Update() override;
};
