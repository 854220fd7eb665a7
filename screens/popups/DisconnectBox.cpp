/*
 * Shows a no-connection message and polls the network through a Timer: its mini action checks each
 * second, and its finished listener starts the next cycle. Reconnect pauses that timer, plays a
 * loading text for about 2.5 s and then makes one check of its own. A successful check pauses the
 * timer and starts the close animation; OnCloseAnimationDone then restarts the connectivity
 * watcher and closes the screen.
 */
#include "screens/popups/DisconnectBox.h"

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "framework/data/Timer.h"
#include "services/connectivity/InternetChecker.h"

namespace Ostrel::Box {
namespace {

bool Reachable() {
    return Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

// Only a watcher that some scene holds is paused or restarted; none is made for the purpose.
InternetChecker* Watcher() {
    return InternetChecker::HasInstance() ? InternetChecker::Instance() : nullptr;
}

}  // namespace

void DisconnectBox::OnAwake() {
    FeatureBox::OnAwake();
    Timer* t = gameObject()->AddComponent<Timer>();
    t->SetMiniAction([this] { CheckConnectionPerSec(); }, 1.0f);
    t->AddTimerFinishedListener([this] { ResetTimer(); }, this);
    timer = t;
}

void DisconnectBox::OnOpen() {
    FeatureBox::OnOpen();
    ShowMessage("No Internet !");
    if (InternetChecker* watcher = Watcher()) {
        watcher->PauseTimer();
        // Set only when a watcher was really paused, so OnDestroy does not restart one this screen
        // never touched.
        holdsWatcher_ = true;
    }
    ResetTimer();
}

// Gone before its close animation ended (its scene unloaded, the world reset): the watcher would
// stay paused for the rest of the run.
void DisconnectBox::OnDestroy() {
    if (!holdsWatcher_) return;
    holdsWatcher_ = false;
    if (InternetChecker* watcher = Watcher()) watcher->ResetTimer();
}

void DisconnectBox::ShowMessage(const char* text) {
    if (Engine::GameObject* go = messageGO.Get()) go->SetActive(true);
    if (Engine::GameObject* go = loadingGO.Get()) go->SetActive(false);
    if (Engine::Label* label = messageText.Get()) label->SetText(text);
}

void DisconnectBox::Closing() {
    ShowMessage("Connection Successful !");
    if (Timer* t = timer.Get()) t->Pause();
    CloseAnimation();
}

void DisconnectBox::CheckConnectionPerSec() {
    if (Reachable())
        Closing();
    else
        ShowMessage("No Internet !");
}

void DisconnectBox::CheckConnection() {
    if (Reachable()) {
        Closing();
        return;
    }
    // Reconnect has paused the timer by now; without the restart, polling would end after a failed
    // retry.
    ShowMessage("No Internet !");
    ResetTimer();
}

void DisconnectBox::ResetTimer() {
    Timer* t = timer.Get();
    if (!t) return;
    t->Stop();
    t->SetDuration(DURATION);
    t->Run();
}

void DisconnectBox::Reconnect() {
    // Paused so the check each second cannot replace the loading text, or close the screen, while
    // the coroutine runs.
    if (Timer* t = timer.Get()) t->Pause();
    StartCoroutine(Reconnecting());
}

Engine::Routine DisconnectBox::Reconnecting() {
    if (Engine::GameObject* go = block.Get()) go->SetActive(true);
    if (Engine::GameObject* go = messageGO.Get()) go->SetActive(false);
    if (Engine::GameObject* go = loadingGO.Get()) go->SetActive(true);
    if (Engine::Label* label = loadingText.Get()) label->SetText("Reconneting");
    timeLoading = 0;
    miniTimeLoading = 0;
    dotCount = 0;
    while (timeLoading < 2.5f) {
        miniTimeLoading += Engine::Time::DeltaTime();
        if (miniTimeLoading > 0.4f) {
            // Set to zero rather than reduced by 0.4, so a step lasts until the first frame past
            // 0.4 s and the excess is dropped.
            miniTimeLoading = 0;
            // The count runs 1, 2, 3 and then 0: at 3, dotCount + 1 is 4, so the dots vanish for
            // one step.
            dotCount = dotCount + 1 == 4 ? 0 : dotCount + 1;
            strBuilder = "Reconnecting" + std::string(static_cast<size_t>(dotCount), '.');
            if (Engine::Label* label = loadingText.Get()) label->SetText(strBuilder);
        }
        timeLoading += Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
    }
    CheckConnection();
    if (Engine::GameObject* go = block.Get()) go->SetActive(false);
}

void DisconnectBox::OnCloseAnimationDone() {
    // Cleared before Close, so OnDestroy does not restart the watcher a second time.
    holdsWatcher_ = false;
    if (InternetChecker* watcher = Watcher()) watcher->ResetTimer();
    Close();
}

}  // namespace Ostrel::Box
