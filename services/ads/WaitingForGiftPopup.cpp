/*
 * Holds the player on a countdown until a rewarded interstitial is ready, then hands the caller's
 * actions to the ad or answers false. PushRoutine resets the state, Update or the close button
 * settles outcome_ through End, and PopThenShow acts on that outcome after the pop animation. The
 * ad request must already be running when the popup opens, since Update treats an idle manager as
 * a failed load.
 */
#include "services/ads/WaitingForGiftPopup.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "services/ads/GoogleAdsMgr.h"
#include "template/records/config/LocalizeMgr.h"

void WaitingForGiftPopup::Setup() {
    // Only text that begins with "Text_" is taken as a key, so a label already translated is
    // normally left alone when Setup runs again.
    for (Engine::Ref<Engine::Label>* label : {&titleText, &messageText, &closeText})
        if (Engine::Label* l = label->Get(); l && l->text().rfind("Text_", 0) == 0)
            l->SetText(LocalizeMgr::Instance()->GetString(l->text()));
}

Engine::Routine WaitingForGiftPopup::PushRoutine(std::shared_ptr<const PopupInfo> info) {
    // The actions are read here because info is moved away in the return statement.
    completeAction = info ? info->TryGet<std::function<void(bool)>>(COMPLETE_KEY) : nullptr;
    callbackAction = info ? info->TryGet<std::function<void()>>(CALLBACK_KEY) : nullptr;
    outcome_ = Outcome::Waiting;
    left_ = waitSeconds;
    shownSecond_ = -1;
    return BasePopupWithScale::PushRoutine(std::move(info));
}

void WaitingForGiftPopup::Update() {
    if (outcome_ != Outcome::Waiting) return;
    GoogleAdsMgr* ads = GoogleAdsMgr::HasInstance() ? GoogleAdsMgr::Instance() : nullptr;
    // Readiness is tested before the time limit, so a reward that arrives on the last frame still
    // counts.
    if (ads && ads->IsRewardedInterstitialReady()) {
        End(Outcome::Show);
        return;
    }
    left_ -= Engine::Time::DeltaTime();
    if (!ads || !ads->isRequestingRewardedInterstitial || left_ <= 0) {
        Engine::Debug::LogWarning(left_ <= 0 ? "WaitingForGiftPopup: the reward did not load in time"
                                             : "WaitingForGiftPopup: the reward failed to load");
        End(Outcome::GiveUp);
        return;
    }
    // Rounding up shows 5 for 4.2 seconds left and never 0, as the wait has ended by then. The
    // label is rewritten only when the number changes; the starting -1 forces the first write.
    const int second = static_cast<int>(std::ceil(left_));
    if (second != shownSecond_) {
        shownSecond_ = second;
        if (Engine::Label* c = countdownText.Get()) c->SetText(std::to_string(second));
    }
}

void WaitingForGiftPopup::OnClickClose() {
    if (outcome_ == Outcome::Waiting) End(Outcome::GiveUp);
}

void WaitingForGiftPopup::End(Outcome outcome) {
    // Stored before Close so that the pop finds the outcome settled and does not answer the caller
    // a second time.
    outcome_ = outcome;
    Close();
    if (outcome == Outcome::GiveUp) {
        // The action is moved out and the members are emptied before the call, so a caller that
        // reopens this popup from inside it does not have its new actions wiped.
        std::function<void(bool)> complete = std::move(completeAction);
        completeAction = nullptr;
        callbackAction = nullptr;
        if (complete) complete(false);
    }
}

Engine::Routine WaitingForGiftPopup::PopRoutine() {
    return PopThenShow(this, BasePopupWithScale::PopRoutine());
}

// The ad opens once the popup is out of the way, so the popup never stands over it.
Engine::Routine WaitingForGiftPopup::PopThenShow(WaitingForGiftPopup* self, Engine::Routine pop) {
    co_await std::move(pop);
    if (self->outcome_ == Outcome::Waiting) {
        // Popped by someone else while waiting: the request ends as a close does.
        self->outcome_ = Outcome::GiveUp;
        std::function<void(bool)> complete = std::move(self->completeAction);
        self->completeAction = nullptr;
        self->callbackAction = nullptr;
        if (complete) complete(false);
        co_return;
    }
    if (self->outcome_ != Outcome::Show) co_return;
    // Leaving Show before the ad starts means that another pop cannot start it again.
    self->outcome_ = Outcome::GiveUp;
    std::function<void(bool)> complete = std::move(self->completeAction);
    std::function<void()> callback = std::move(self->callbackAction);
    self->completeAction = nullptr;
    self->callbackAction = nullptr;
    if (GoogleAdsMgr::HasInstance())
        GoogleAdsMgr::Instance()->ShowRewardedInterstitialAd("", std::move(complete), std::move(callback));
}
