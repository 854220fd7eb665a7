#pragma once

#include "framework/buttons/ButtonBase.h"

namespace Vantix::Tools::UI {

// The button of a rewarded offer: a slower press, and a pulse after every release.
class AdsButton : public ButtonBase {
public:
    AdsButton() : ButtonBase(0.3f) {}

    float factor = 1.1f;
    float duration = 0.5f;

    void PlaySpecialEffect() { Pulse(factor, duration); }

protected:
    bool PulsesAfterRelease() const override { return true; }
    void StartPulse() override { PlaySpecialEffect(); }
};

}  // namespace Vantix::Tools::UI
