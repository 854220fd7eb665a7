#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "framework/boxes/FeatureBox.h"

namespace Engine {
class GameObject;
class Label;
}  // namespace Engine

class Timer;

namespace Ostrel::Box {

// Covers the game while the device has no network: checks once a second, in 60 s cycles
// restarted without end, and closes itself once the network is back. The connectivity watcher
// is paused while it is up and restarted once it has gone.
class DisconnectBox : public Vantix::Features::FeatureBox<DisconnectBox> {
public:
    static constexpr float DURATION = 60.0f;

    Engine::Ref<Engine::Label> messageText;
    Engine::Ref<Engine::Label> loadingText;
    Engine::Ref<Engine::GameObject> messageGO;
    Engine::Ref<Engine::GameObject> loadingGO;
    Engine::Ref<Engine::GameObject> block;
    Engine::Ref<Timer> timer;
    float timeLoading = 0;
    float miniTimeLoading = 0;
    int dotCount = 0;
    std::string strBuilder;

    void OnAwake() override;
    void OnOpen() override;
    void OnDestroy() override;

    void Reconnect();
    void CheckConnectionPerSec();
    void CheckConnection();
    void ResetTimer();
    void OnCloseAnimationDone();

private:
    Engine::Routine Reconnecting();
    void ShowMessage(const char* text);
    void Closing();
    // The watcher was paused by this screen and not yet restarted.
    bool holdsWatcher_ = false;
};

}  // namespace Ostrel::Box
