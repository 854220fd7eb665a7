#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/interfaces/IDotEffect.h"
#include "gameplay/interfaces/InterfaceRef.h"

namespace Engine {
class Transform;
}

namespace Ostrel::Core {

class Edge;

// A point of a level's figure: the edges that end at it and an optional dot.
class Point : public Engine::Component {
public:
    bool effect = false;
    InterfaceRef<IDotEffect> dotEffect;
    std::vector<Engine::Ref<Edge>> edges;

    // Forwarded to the dot; nothing happens on a point without one.
    void PlayEffect();
    void StopEffect();
    void ClearEffect();
    void ClearDot();
    void SetDotColor(Engine::Color color);

    const std::vector<Engine::Ref<Edge>>& GetEdges() const { return edges; }
    Engine::Transform* GetTransform();
    Engine::Vector3 GetPosition();

    // Authoring.
    void AddEdge(Edge* newEdge);
    void ResetListEdge() { edges.clear(); }
    void RefreshPoint();

private:
    IDotEffect* Dot() const { return effect ? dotEffect.Get() : nullptr; }
    Engine::Transform* cachedTransform_ = nullptr;
};

}  // namespace Ostrel::Core
