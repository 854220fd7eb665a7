#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Vector3.h"
#include "gameplay/IDotEffect.h"
#include "gameplay/InterfaceRef.h"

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
