/*
 * Decides whether a screen point falls inside the rectangles that mask an element. Contains turns
 * the point into the mask's local space and tests it against its rect; Reaches walks up the
 * parents and stops at the first enabled mask that leaves the point out, so nested masks act as
 * their intersection.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICamera.h"

namespace Engine {

RectTransform* RectMask::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

bool RectMask::Contains(Vector2 screen) const {
    RectTransform* rt = rectTransform();
    if (!rt) return true;
    Canvas* root = nullptr;
    // The walk does not stop at the first canvas: each later hit overwrites root, so the outermost
    // enabled one decides the camera.
    for (Transform* t = rt; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    Vector3 world{screen.x, screen.y, 0};
    if (root && root->renderMode != RenderMode::ScreenSpaceOverlay &&
        UICamera::Valid(root->worldCamera.Get()))
        world = UICamera::ScreenToWorld(root->worldCamera.Get(), screen, root->transform()->position().z);
    Vector3 local = rt->InverseTransformPoint(world);
    return rt->rect().Contains({local.x, local.y});
}

bool RectMask::Reaches(const Transform* t, Vector2 screen) {
    for (const Transform* p = t; p; p = p->parent())
        for (auto* mask : p->gameObject()->GetComponents<RectMask>())
            if (mask->enabled() && !mask->Contains(screen)) return false;
    return true;
}

}  // namespace Engine
