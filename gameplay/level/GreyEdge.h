#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class LineRenderer;
}

namespace Ostrel::Core {

class Edge;

// A grey copy of an edge in a level's outline picture, drawn behind the edge lines.
class GreyEdge : public Engine::Component {
public:
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    float widthOfThisLine = 0.1f;

    void Draw(const Edge& edge, float lineWidth);
};

}  // namespace Ostrel::Core
