#pragma once

#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class LineRenderer;
class UIPolyline;
}  // namespace Engine

namespace Ostrel::UI {

// Copies a world line onto a UI line, shifted by `offset`.
class PenTrailUI : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UIPolyline> uilineRenderer;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::Vector2 offset{};
    std::vector<Engine::Vector3> tmpPoints;
    std::vector<Engine::Vector2> transferPoints;

    void UpdateLine();
};

}  // namespace Ostrel::UI
