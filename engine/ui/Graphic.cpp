/*
 * Finds the rectangle, canvas and colour a UI element is drawn with, and tests whether a screen
 * point falls on it. Canvas and group lookups walk up the parents once and are kept with the
 * World::StructureGeneration() they were made at, so later calls reuse them until that number
 * changes. HitTest relies on ScreenToLocal, which needs both a RectTransform and an enabled canvas
 * on or above the element.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICamera.h"

namespace Engine {

void Graphic::Awake() {
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(transform());
}

Canvas* Graphic::canvas() const {
    const unsigned now = World::StructureGeneration();
    // canvasKnown_ tells a kept result from the initial zeros. A null result is kept too, so an
    // element without a canvas does not walk again.
    if (canvasKnown_ && canvasAt_ == now) return canvas_;
    canvas_ = nullptr;
    for (Transform* t = transform(); t && !canvas_; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) canvas_ = c;
    canvasAt_ = now;
    canvasKnown_ = true;
    return canvas_;
}

bool Graphic::ScreenToLocal(Vector2 screen, Vector2& local) const {
    RectTransform* rt = rectTransform();
    Canvas* c = canvas();
    if (!rt || !c) return false;
    Canvas* root = c->rootCanvas();
    Vector3 world{screen.x, screen.y, 0};
    // On an overlay canvas, or without a valid camera, the pixels serve as world coordinates
    // directly.
    if (root->renderMode != RenderMode::ScreenSpaceOverlay && UICamera::Valid(root->worldCamera.Get()))
        world = UICamera::ScreenToWorld(root->worldCamera.Get(), screen, root->transform()->position().z);
    Vector3 l = rt->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

bool Graphic::HitTest(Vector2 screen) const {
    // Flattened to nothing (a panel waiting at scale 0 to scale in), it covers no point; the
    // inverse mapping would put every point at its centre.
    for (const Transform* t = transform(); t; t = t->parent())
        if (t->localScale().x == 0 || t->localScale().y == 0) return false;
    Vector2 local;
    if (!ScreenToLocal(screen, local)) return false;
    return rectTransform()->rect().Contains(local);
}

Color Graphic::DrawColor() const {
    // CanvasGroup::AlphaOf over the kept groups: the walk up runs again only when the tree changed.
    const unsigned now = World::StructureGeneration();
    if (!groupsKnown_ || groupsAt_ != now) {
        groups_.clear();
        for (const Transform* t = transform(); t; t = t->parent())
            for (const auto& comp : t->gameObject()->Components())
                if (auto* g = dynamic_cast<const CanvasGroup*>(comp.get()); g && !comp->IsMarkedForDestroy())
                    groups_.push_back(g);
        groupsAt_ = now;
        groupsKnown_ = true;
    }
    float a = 1;
    // Nearest group first: 0.5 here under a parent's 0.4 gives 0.2, but 0.5 if the nearer one
    // ignores its parents. A disabled group is skipped along with its ignoreParentGroups.
    for (const CanvasGroup* g : groups_) {
        if (!g->enabled()) continue;
        a *= g->alpha;
        if (g->ignoreParentGroups) break;
    }
    Color c = color * tint;
    c.a *= a;
    return c;
}

}  // namespace Engine
