/*
 * Forwards dot calls through Dot(), which yields null unless effect is set, and maintains the
 * point's edge list and a transform looked up once.
 */
#include "gameplay/level/Point.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "gameplay/level/Edge.h"

namespace Ostrel::Core {

void Point::PlayEffect() {
    if (IDotEffect* d = Dot()) d->PlayEffect();
}
void Point::StopEffect() {
    if (IDotEffect* d = Dot()) d->StopEffect();
}
void Point::ClearEffect() {
    if (IDotEffect* d = Dot()) d->ClearEffect();
}
void Point::ClearDot() {
    if (IDotEffect* d = Dot()) d->ClearDot();
}
void Point::SetDotColor(Engine::Color color) {
    if (IDotEffect* d = Dot()) d->SetDotColor(color);
}

Engine::Transform* Point::GetTransform() {
    if (!cachedTransform_) cachedTransform_ = transform();
    return cachedTransform_;
}

Engine::Vector3 Point::GetPosition() {
    Engine::Transform* t = GetTransform();
    return t ? t->position() : Engine::Vector3{};
}

// Compared by object, so adding the same edge twice leaves one entry at its first position.
void Point::AddEdge(Edge* newEdge) {
    for (const auto& e : edges)
        if (e.Get() == newEdge) return;
    edges.emplace_back(newEdge);
}

void Point::RefreshPoint() {
    // remove_if moves the live references forward in their order and erase cuts off the rest.
    edges.erase(std::remove_if(edges.begin(), edges.end(), [](const Engine::Ref<Edge>& e) { return !e; }),
                edges.end());
}

}  // namespace Ostrel::Core
