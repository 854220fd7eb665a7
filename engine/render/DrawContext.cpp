/*
 * Builds a renderer's sort key, taking a fresh sequence number per call so that otherwise equal
 * keys keep call order.
 */
#include "engine/render/DrawContext.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"

namespace Engine {

SortKey DrawContext::KeyFor(const Renderer& renderer, Vector3 world) {
    float depth = worldToTarget.MultiplyPoint3x4(world).z;
    return Key(SortingLayer::GetLayerValueFromName(renderer.sortingLayerName), renderer.sortingOrder, depth);
}

}  // namespace Engine
