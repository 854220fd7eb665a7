#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "framework/buttons/ButtonBase.h"

namespace Vantix::Tools::UI {

// The screens' button: shrinks while pressed and, with useEffect, pulses on request and after
// every release.
class SimpleButton : public ButtonBase {
public:
    SimpleButton() : ButtonBase(0.15f) {}

    Engine::Ref<Engine::Label> title;
    bool useEffect = false;
    float factor = 1.1f;
    float duration = 0.5f;

    void SetText(const std::string& text);
    // The endless pulse, when useEffect is set.
    void PlaySpecialEffect();

protected:
    bool PulsesAfterRelease() const override { return useEffect; }
    void StartPulse() override { PlaySpecialEffect(); }
};

}  // namespace Vantix::Tools::UI
