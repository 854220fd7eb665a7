#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "framework/buttons/InteractableHandle.h"

namespace Vantix::Tools::UI {

// What the framework's buttons share: a press shrinks `_content`, the matching release scales it
// back and clicks when the pointer is over the button. Press animations run in real time.
// Layouts set `_content`, `targetGraphic` and the handle, and bind `onClick`:
//   button->onClick.AddPersistentListener([box] { box->OnPlay(); });
class ButtonBase : public Engine::Behaviour,
                   public Engine::IPointerExitHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerEnterHandler {
public:
    int pointID = -1;
    bool isInside = false;
    bool isPressed = false;
    bool interactable = true;
    Engine::Ref<Engine::Transform> _content;
    Engine::Ref<Engine::Graphic> targetGraphic;
    bool useInteractEffect = true;
    Engine::Ref<InteractableHandle> interactEffectHandle;
    Engine::Event<> onClick;
    Engine::Motion::Tween effectTween;

    // A button made non-interactable while held lets go of the press (no click).
    virtual void Interactable(bool value);
    // Sizes this element to the target graphic as drawn through the content's scale.
    void FixSize();

    void OnPointerExit(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerEnter(Engine::PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit ButtonBase(float pressSeconds) : pressSeconds_(pressSeconds) {}
    // Whether the pulse starts when the scale-back after a release has finished.
    virtual bool PulsesAfterRelease() const { return false; }
    virtual void StartPulse() {}
    void Pulse(float factor, float duration);
    void ApplyHandle();
    void StopEffect();

private:
    void ScaleContent(float to, bool pulseAfter);
    float pressSeconds_;
};

}  // namespace Vantix::Tools::UI
