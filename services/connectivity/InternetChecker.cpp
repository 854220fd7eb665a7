/*
 * Polls reachability from a timer on the watcher's own object and calls a registered opener when
 * the network is gone. The timer's short action runs the check, and its finish listener starts the
 * next cycle, so polling continues until something pauses or stops it. The opener is shared by the
 * whole program and is kept outside the component.
 */
#include "services/connectivity/InternetChecker.h"

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "framework/data/Timer.h"

namespace {

std::function<void()>& Opener() {
    // Allocated once and never freed, so the reset hook's pointer stays valid. The hook empties
    // the function rather than deleting it, so an opener has to be set again after a world reset.
    static auto* opener = [] {
        auto* o = new std::function<void()>();
        Engine::World::AddResetHook([o] { *o = nullptr; });
        return o;
    }();
    return *opener;
}

}  // namespace

void InternetChecker::SetDisconnectScreenOpener(std::function<void()> open) {
    Opener() = std::move(open);
}

void InternetChecker::OnInit() {
    Timer* t = gameObject()->AddComponent<Timer>();
    t->SetMiniAction([this] { CheckInternet(); }, kPollSeconds);
    // This listener is what makes the cycle endless: one run of 600 s holds about 120 polls of 5
    // s, then the timer is restarted.
    t->AddTimerFinishedListener([this] { ResetTimer(); }, this);
    timer = t;
}

void InternetChecker::Start() {
    ResetTimer();
}

void InternetChecker::CheckInternet() {
    if (Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable) return;
    // Without an opener the check only warns, so a missing registration shows up in the log at
    // each failed poll.
    if (auto& open = Opener()) {
        Engine::Debug::Log("InternetChecker: no network; showing the disconnect screen");
        open();
    } else
        Engine::Debug::LogWarning("InternetChecker: no network, and no disconnect screen to show");
}

void InternetChecker::ResetTimer() {
    Timer* t = timer.Get();
    // The timer is created in OnInit, so a call before that, or after the timer has gone, does
    // nothing.
    if (!t) return;
    // A duration is only taken while stopped.
    t->Stop();
    t->SetDuration(static_cast<float>(TIMER_DURATION));
    t->Run();
}

void InternetChecker::PauseTimer() {
    if (Timer* t = timer.Get()) t->Pause();
}

void InternetChecker::ResumeTimer() {
    if (Timer* t = timer.Get()) t->Resume();
}
