#pragma once

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"

namespace Engine {
class RectTransform;
}

namespace Ostrel::UI {

// A coin image that can be placed, flown and scaled.
class Coin : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> rectTranform;

    void Setup(Engine::Vector2 anchoredPosition);
    Engine::Motion::Tween Move(Engine::Vector2 anchoredPosition, float duration, float delay);
    Engine::Motion::Tween Scale(float endValue, float duration, float delay);
};

}  // namespace Ostrel::UI
