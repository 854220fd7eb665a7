#pragma once

#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {
class Canvas;
class GameObject;
class ParticleSystem;
class RectTransform;
}  // namespace Engine

// An on-screen hand that follows the pointer, for recording the game: it fades out after 3 s
// without movement, bursts on every press and release, and hands each press and click it catches
// on to what lies beneath it. Its handlers are bound to the pointer events of its catcher.
class HandPointer : public Engine::Behaviour {
public:
    static constexpr float kIdleHide = 3.0f;
    static constexpr float kAliveCheck = 0.5f;

    Engine::Ref<Engine::RectTransform> handImage;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::ParticleSystem> clickEfx;
    float idleTime = 0;
    Engine::Vector3 lastPosition;

    void Start() override;
    void Update() override;

    void OnPointerMove(Engine::PointerEventData& data);
    void BeginDrag(Engine::PointerEventData& data);
    void PointerEnter(Engine::PointerEventData& data);
    void OnPointerUp(Engine::PointerEventData& data);
    void OnPointerDown(Engine::PointerEventData& data);
    Engine::Routine CheckIfAlive();

private:
    bool LocalPoint(Engine::Vector2 screen, Engine::Vector2& local) const;
    void PlaceHand(Engine::Vector2 screen);
    // The burst, the click sound and the press or click handed on to the hits beneath.
    void Pass(Engine::PointerEventData& data, bool down);

    // Presses handed on, so their release reaches them too.
    std::vector<Engine::Ref<Engine::GameObject>> pressed_;
    Engine::Vector2 pointer_;
};
