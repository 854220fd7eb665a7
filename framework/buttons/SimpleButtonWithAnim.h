#pragma once

#include <string>

#include "engine/base/Vector2.h"
#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonBase.h"

namespace Vantix::Tools::UI {

// A captioned button whose icon bobs towards EndValue and back while it is interactable. The
// icon's rest position is taken at every enable and the icon always returns to it.
class SimpleButtonWithAnim : public ButtonBase {
public:
    SimpleButtonWithAnim() : ButtonBase(0.15f) { useInteractEffect = false; }

    bool useText = false;
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::RectTransform> Icon;
    float Duration = 2;
    bool IgnoreTimeScale = false;
    Engine::Vector2 EndValue;
    Engine::Motion::Tween animTween;
    Engine::Vector2 StartAnchorPos;

    void SetText(const std::string& text) {
        if (title) title->SetText(text);
    }
    // Setting the state it already has leaves a running bob alone.
    void Interactable(bool value) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeRest();
    void StartBob();
    void StopBob();
    bool hasRest_ = false;
};

}  // namespace Vantix::Tools::UI
