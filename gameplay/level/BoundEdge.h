#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class LineRenderer;
}

namespace Ostrel::Core {

class Edge;

// A copy of an edge set further behind than the grey outline.
class BoundEdge : public Engine::Component {
public:
    Engine::Ref<Engine::LineRenderer> lineRenderer;

    void Draw(const Edge& edge, float lineWidth);
};

}  // namespace Ostrel::Core
