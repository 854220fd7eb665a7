#include "app/AdPause.h"

#include "engine/device/Application.h"
#include "engine/time/Time.h"
#include "sdk/core/AdOverlay.h"

namespace Ostrel::App {

void AdPause::Update() {
    const bool adUp = Sdk::AdOverlay::Current().has_value();
    if (adUp && !holding_)
        Hold();
    else if (!adUp && holding_)
        Release();
}

void AdPause::OnDestroy() {
    if (holding_) Release();
}

// The order a phone reports it in: focus goes first, then the app pauses; back the other way.
void AdPause::Hold() {
    holding_ = true;
    timeScale_ = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0);
    tookFocus_ = Engine::Application::IsFocused();
    if (tookFocus_) Engine::Application::NotifyFocus(false);
    tookPause_ = !Engine::Application::IsPaused();
    if (tookPause_) Engine::Application::NotifyPause(true);
}

void AdPause::Release() {
    holding_ = false;
    if (tookPause_) Engine::Application::NotifyPause(false);
    if (tookFocus_) Engine::Application::NotifyFocus(true);
    tookPause_ = tookFocus_ = false;
    Engine::Time::SetTimeScale(timeScale_);
}

}  // namespace Ostrel::App
