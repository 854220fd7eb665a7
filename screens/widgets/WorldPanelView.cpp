/*
 * Redraws a tree of world lines and sprites as canvas elements under this component, once per
 * LateUpdate. Each frame it asks the source for a root, converts the active renderers below it
 * into positions relative to that root, and writes them into pooled UI elements. The pools grow on
 * demand and are never shrunk; elements the frame did not need are switched off at the end. Lines
 * are placed first and sprites after them, so sibling order carries the drawing order.
 */
#include "screens/widgets/WorldPanelView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPolyline.h"

namespace Ostrel::Box {
namespace {

// Returns the pooled element at `index`, growing the pool up to it. A slot whose object has since
// been destroyed gets a new one, and the element is switched on because an earlier frame may have
// hidden it.
template <typename T>
T* Slot(std::vector<Engine::Ref<T>>& slots, size_t index, Engine::Transform* parent,
        T* (*make)(Engine::Transform*)) {
    while (slots.size() <= index) slots.emplace_back(make(parent));
    T* item = slots[index].Get();
    if (!item) {
        item = make(parent);
        slots[index] = item;
    }
    item->gameObject()->SetActive(true);
    return item;
}

Engine::UIPolyline* MakeLine(Engine::Transform* parent) {
    Engine::GameObject* go = Engine::UI::NewElement("Line", parent, {0, 0});
    Engine::UI::Place(go, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return go->AddComponent<Engine::UIPolyline>();
}

// The copied pictures must not catch touches meant for the panel's own controls.
Engine::Image* MakeSprite(Engine::Transform* parent) {
    Engine::Image* image = Engine::UI::NewImage("Sprite", parent, {0, 0});
    image->raycastTarget = false;
    return image;
}

Engine::Color Tint(const Engine::Renderer& renderer, Engine::Color own) {
    if (!renderer.sharedMaterial) return own;
    const Engine::Color m = renderer.sharedMaterial->color;
    return {own.r * m.r, own.g * m.g, own.b * m.b, own.a * m.a};
}

}  // namespace

void WorldPanelView::LateUpdate() {
    Engine::Transform* root = source ? source() : nullptr;
    const bool shown = root && root->gameObject()->activeInHierarchy();
    size_t line = 0, sprite = 0;
    if (shown) {
        // Measured in the frame of the root's parent, when it has one, so a parent's scale (a
        // canvas's) drops out while the root's own scale still shows.
        Engine::Transform* frame = root->parent();
        auto inFrame = [frame](Engine::Vector3 world) {
            return frame ? frame->InverseTransformPoint(world) : world;
        };
        // Sizes are divided by this scale so that they shrink or grow with the same frame as the
        // positions.
        const float frameScale = frame ? frame->lossyScale().x : 1.0f;
        const Engine::Vector3 origin = inFrame(root->position());
        auto local = [&](Engine::Vector3 world) {
            const Engine::Vector3 p = inFrame(world);
            // With the default 150 pixels per unit, a point 0.5 units right of the root lands at x
            // = 75.
            return Engine::Vector2{(p.x - origin.x) * pixelsPerUnit, (p.y - origin.y) * pixelsPerUnit};
        };
        std::vector<Engine::LineRenderer*> renderers =
            root->gameObject()->GetComponentsInChildren<Engine::LineRenderer>();
        // A stable sort keeps lines with equal sorting order in the order they were found, so they
        // do not swap places between frames.
        std::stable_sort(renderers.begin(), renderers.end(),
                         [](const auto* a, const auto* b) { return a->sortingOrder < b->sortingOrder; });
        for (Engine::LineRenderer* renderer : renderers) {
            if (!renderer->isActiveAndEnabled() || renderer->positionCount() < 2) continue;
            Engine::UIPolyline* out = Slot(lines_, line++, transform(), &MakeLine);
            // World-space points ignore the renderer's own transform, so its scale must not widen
            // the line either.
            const float scale =
                (renderer->useWorldSpace ? 1.0f : renderer->transform()->lossyScale().x) / frameScale;
            out->points.clear();
            for (int i = 0; i < renderer->positionCount(); ++i) {
                Engine::Vector3 p = renderer->GetPosition(i);
                out->points.push_back(
                    local(renderer->useWorldSpace ? p : renderer->transform()->TransformPoint(p)));
            }
            out->thickness = renderer->startWidth * scale * pixelsPerUnit;
            out->color = Tint(*renderer, renderer->startColor);
            // `line` has already moved on, so `line - 1` is this line's own slot.
            out->transform()->SetSiblingIndex(static_cast<int>(line - 1));
        }
        for (Engine::SpriteRenderer* renderer :
             root->gameObject()->GetComponentsInChildren<Engine::SpriteRenderer>()) {
            if (!renderer->isActiveAndEnabled() || !renderer->sprite) continue;
            Engine::Image* out = Slot(sprites_, sprite++, transform(), &MakeSprite);
            out->sprite = renderer->sprite;
            out->color = Tint(*renderer, renderer->color);
            const Engine::Vector2 size = renderer->sprite->WorldSize();
            const Engine::Vector3 scale = renderer->transform()->lossyScale() / frameScale;
            const Engine::Vector2 pivot = renderer->sprite->pivot;
            const Engine::Vector2 px{size.x * scale.x * pixelsPerUnit, size.y * scale.y * pixelsPerUnit};
            const Engine::Vector2 at = local(renderer->transform()->position());
            // The image is placed by its centre, while the sprite's position is its pivot. For a
            // 100 pixel wide sprite with pivot x 0, the centre moves 50 pixels right; with pivot
            // 0.5 it stays.
            Engine::UI::Place(out->gameObject(), {0.5f, 0.5f},
                              {at.x + (0.5f - pivot.x) * px.x, at.y + (0.5f - pivot.y) * px.y}, px);
            out->transform()->SetAsLastSibling();
        }
    }
    // The counters now hold how many slots were used. With no visible root both are 0, so the
    // whole pool is hidden.
    for (; line < lines_.size(); ++line)
        if (auto* l = lines_[line].Get()) l->gameObject()->SetActive(false);
    for (; sprite < sprites_.size(); ++sprite)
        if (auto* s = sprites_[sprite].Get()) s->gameObject()->SetActive(false);
}

}  // namespace Ostrel::Box
