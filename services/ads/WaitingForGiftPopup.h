#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "framework/popups/BasePopupWithScale.h"

namespace Engine {
class Label;
}

// Shown while the second ad SDK loads the rewarded interstitial a player asked for: a short
// countdown, then the ad with the request's actions once it has loaded. A failed load, a load
// that is not in by the end of the countdown, or the player closing the popup end the request
// with completeAction(false).
class WaitingForGiftPopup : public BasePopupWithScale {
public:
    static constexpr const char* COMPLETE_KEY = "completeAction";
    static constexpr const char* CALLBACK_KEY = "callbackAction";

    // Longer than a slow load takes, short enough that a lost one does not keep the player.
    float waitSeconds = 10;
    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> messageText;
    Engine::Ref<Engine::Label> countdownText;
    Engine::Ref<Engine::Label> closeText;
    std::function<void(bool)> completeAction;
    std::function<void()> callbackAction;

    void Setup() override;
    void Update() override;
    Engine::Routine PushRoutine(std::shared_ptr<const PopupInfo> info) override;
    Engine::Routine PopRoutine() override;
    void OnClickClose();

private:
    enum class Outcome { Waiting, Show, GiveUp };
    Outcome outcome_ = Outcome::GiveUp;
    float left_ = 0;
    int shownSecond_ = -1;

    void End(Outcome outcome);
    static Engine::Routine PopThenShow(WaitingForGiftPopup* self, Engine::Routine pop);
};
