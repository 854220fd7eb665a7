#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "framework/singletons/Singleton.h"

class Timer;

// Watches the device's internet reachability while the game runs: a poll every 5 s in 600 s
// timer cycles, restarted without end, and the disconnect screen when there is no network. The
// screen pauses the watcher while it is up and restarts it once it has gone.
class InternetChecker : public Singleton<InternetChecker> {
public:
    static constexpr int TIMER_DURATION = 600;
    static constexpr float kPollSeconds = 5.0f;

    Engine::Ref<Timer> timer;

    // The screens layer opens the disconnect screen through this, since it sits above the
    // services. World::Reset clears it.
    static void SetDisconnectScreenOpener(std::function<void()> open);

    void OnInit() override;
    void Start() override;

    void CheckInternet();
    void TryAgain() { CheckInternet(); }
    void ResetTimer();
    void PauseTimer();
    void ResumeTimer();
};
