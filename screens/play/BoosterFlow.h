#pragma once

#include "gameplay/controllers/TrackingController.h"
#include "gameplay/data/OEnum.h"
#include "screens/play/RewardedAds.h"
#include "services/analytics/MParameter.h"
#include "services/analytics/TrackingManager.h"

namespace Ostrel::Box {

// The skip and hint boosters of a play screen, each paid for by a rewarded ad. The classic and
// the challenge screens differ only in their controller, the level and lose count they use and
// the mode their analytics event names. `Box` answers the ad through DoSkipByAds and
// DoHintByAds and has the drawField to quiet.
template <typename Box, typename Controller>
class BoosterFlow {
public:
    constexpr BoosterFlow(const char* mode, int (*level)(), void (*resetLoseCount)())
        : mode_(mode), level_(level), resetLoseCount_(resetLoseCount) {}

    void OfferSkip(Box& box) const {
        RewardedAds::Show("SkipButton", &box, [&box](bool completed) { box.DoSkipByAds(completed); });
    }
    void OfferHint(Box& box) const {
        RewardedAds::Show("HintButton", &box, [&box](bool completed) { box.DoHintByAds(completed); });
    }

    // A skip also forgives the losses on this level.
    void Skip(Box& box, bool completed) const {
        if (!completed) return;
        Controller* controller = Controller::Instance();
        if (auto* field = box.drawField.Get()) field->StopPenNoti();
        if (controller) {
            controller->StopNoti();
            controller->ChangePhase(OEnum::GamePhase::Skip);
        }
        resetLoseCount_();
        Report("skip");
    }
    void Hint(Box& box, bool completed) const {
        if (!completed) return;
        Controller* controller = Controller::Instance();
        if (auto* field = box.drawField.Get()) field->StopPenNoti();
        if (controller) {
            controller->PlayHint();
            controller->StopNoti();
        }
        Report("hint");
    }

private:
    void Report(const char* booster) const {
        Tavoro::TrackingManager::AnalyticsEventWithParameter(
            Manager::TrackingController::USE_BOOSTER,
            {{"mode", mode_}, {"level", level_() + 1}, {"booster", booster}});
    }

    const char* mode_;
    int (*level_)();
    void (*resetLoseCount_)();
};

}  // namespace Ostrel::Box
