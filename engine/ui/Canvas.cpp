#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRenderer.h"

namespace Engine {
namespace {
std::vector<Canvas*>& Registry() {
    static auto* r = [] {
        auto* v = new std::vector<Canvas*>();
        World::AddResetHook([v] { v->clear(); });
        return v;
    }();
    return *r;
}
constexpr Vector2 kReferenceScreen{1080, 1920};

// A window or a screenshot sets the size; a fresh world returns to the reference.
Vector2& ScreenSizeState() {
    static auto* size = [] {
        auto* v = new Vector2(kReferenceScreen);
        World::AddResetHook([v] { *v = kReferenceScreen; });
        return v;
    }();
    return *size;
}

// The layout generation the last full pass placed every tree at.
unsigned& PlacedGeneration() {
    static auto* g = [] {
        auto* v = new unsigned(0);
        World::AddResetHook([v] { *v = Transform::LayoutGeneration() - 1; });
        return v;
    }();
    return *g;
}

void SyncTree(Transform* t) {
    if (auto* rt = RectTransform::Of(t)) rt->SyncLocalPosition();
    for (Transform* c : t->Children()) SyncTree(c);
}
}  // namespace

void Canvas::SetScreenSize(int width, int height) {
    ScreenSizeState() = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}
Vector2 Canvas::ScreenSize() {
    return ScreenSizeState();
}

void Canvas::Awake() {
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    UIRenderer::Install();
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    UpdateLayout();
}

void Canvas::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Canvas::OnDestroy() {
    OnDisable();
}

const std::vector<Canvas*>& Canvas::ActiveCanvases() {
    return Registry();
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(transform());
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    const unsigned now = World::StructureGeneration();
    if (rootKnown_ && rootAt_ == now) return root_;
    Canvas* root = this;
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    root_ = root;
    rootAt_ = now;
    rootKnown_ = true;
    return root;
}

Canvas* Canvas::SortingCanvas() {
    if (overrideSorting || isRootCanvas()) return this;
    for (Transform* p = transform()->parent(); p; p = p->parent()) {
        auto* c = p->gameObject()->GetComponent<Canvas>();
        if (c && c->enabled() && (c->overrideSorting || c->isRootCanvas())) return c;
    }
    return this;
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    float lw = std::log2(screen.x / std::max(1.0f, referenceResolution.x));
    float lh = std::log2(screen.y / std::max(1.0f, referenceResolution.y));
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::pow(2.0f, std::min(lw, lh));
        case ScreenMatchMode::Shrink:
            return std::pow(2.0f, std::max(lw, lh));
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::pow(2.0f, lw + (lh - lw) * m);
}

void Canvas::UpdateLayout() {
    PlaceCanvas(true);
}

void Canvas::PlaceCanvas(bool syncTree) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (!isRootCanvas()) {
        // Made on its own and then put under another canvas (a popup under its scene's canvas):
        // from now on it is placed by its anchors in the parent's rectangle.
        if (rt->HasRootSize()) {
            rt->ClearRootSize();
            if (syncTree) SyncTree(rt);
        }
        return;
    }
    Vector2 screen = ScreenSizeState();
    auto* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler ? scaler->ScaleFor(screen) : 1.0f;
    Vector2 size{screen.x / scaleFactor_, screen.y / scaleFactor_};
    if (renderMode == RenderMode::ScreenSpaceOverlay || !UICamera::Valid(worldCamera.Get())) {
        rt->SetRootSize(size);
        rt->SetPivot({0.5f, 0.5f});
        rt->SetLocalRotation(Quaternion::Identity());
        rt->SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
        rt->SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    } else if (renderMode == RenderMode::ScreenSpaceCamera) {
        // The canvas fills the camera's view at its plane distance.
        float worldHeight = UICamera::ViewHeight(worldCamera.Get());
        float s = worldHeight / size.y;
        rt->SetRootSize(size);
        rt->SetPivot({0.5f, 0.5f});
        rt->SetLocalRotation(Quaternion::Identity());
        rt->SetLocalScale({s, s, s});
        Vector3 c = UICamera::Position(worldCamera.Get());
        rt->SetLocalPosition({c.x, c.y, c.z + planeDistance});
    }
    if (syncTree) SyncTree(rt);
}

void Canvas::UpdateAllLayouts() {
    // The canvases as they are now (a layout may enable or disable one), in storage kept between
    // calls: a pointer move lays out without allocating. A layout that lays out all again gets a
    // list of its own.
    static auto* kept = new std::vector<Canvas*>();
    static bool busy = false;
    std::vector<Canvas*> own;
    std::vector<Canvas*>& snapshot = busy ? own : *kept;
    snapshot.assign(Registry().begin(), Registry().end());
    const bool outer = !busy;
    busy = true;
    // Each canvas takes the screen's size first; the trees under them are placed again only when
    // some rectangle or the tree changed since the last pass (placing is idempotent otherwise).
    for (Canvas* c : snapshot)
        if (c->IsAlive()) c->PlaceCanvas(false);
    unsigned& placed = PlacedGeneration();
    if (!outer || placed != Transform::LayoutGeneration()) {
        for (Canvas* c : snapshot)
            if (c->IsAlive()) c->PlaceCanvas(true);
        if (outer) placed = Transform::LayoutGeneration();
    }
    if (outer) busy = false;
}

float CanvasGroup::AlphaOf(const Transform* t) {
    float a = 1;
    for (; t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            a *= g->alpha;
            if (g->ignoreParentGroups) return a;
        }
    }
    return a;
}

bool CanvasGroup::InteractableAt(const Transform* t) {
    for (; t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

bool CanvasGroup::BlocksRaycastsAt(const Transform* t) {
    for (; t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace Engine
