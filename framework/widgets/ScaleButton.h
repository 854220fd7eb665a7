#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Anim.h"
#include "engine/ui/PointerEvents.h"

// Grows its target while a finger holds it and shrinks back when the finger leaves or lifts, in
// real time. It raises no click of its own: a button beside it does.
class ScaleButton : public Engine::Behaviour,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler,
                    public Engine::IPointerExitHandler,
                    public Engine::IPointerEnterHandler,
                    public Engine::IPointerClickHandler {
public:
    Engine::Ref<Engine::Transform> target;
    float DEFAULT_VALUE = 1.0f;
    float SCALE_UP_VALUE = 1.1f;
    float scaleSpeed = 1.0f;  // scale units per second
    bool isTouchDown = false;
    Engine::Anim::Descriptor tween;

    void Awake() override;
    void OnDestroy() override;

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnPointerExit(Engine::PointerEventData& e) override;
    void OnPointerEnter(Engine::PointerEventData& e) override;
    void OnPointerClick(Engine::PointerEventData&) override {}

private:
    void ScaleUp();
    void ScaleDown();
    void TweenTo(float to, float seconds);
};
