/*
 * Converts points between world, viewport, screen and target pixels, and finds the main camera and
 * the draw order. Conversions between world and screen go by way of viewport space. Each camera
 * enters itself in a shared registry of raw pointers when constructed and leaves it when
 * destroyed, and the static lookups search that registry.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {
// Built on first use, so a camera constructed during static initialisation finds it ready.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}
uint64_t g_nextSequence = 0;

// Conversions divide by the size; zero, negative and NaN sizes all become 1e-4.
float SafeSize(float size) {
    return size > 1e-4f ? size : 1e-4f;
}
}  // namespace

Camera::Camera() : sequence_(g_nextSequence++) {
    Registry().push_back(this);
}

Camera::~Camera() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool Camera::IsUsable() const {
    return IsAlive() && !IsMarkedForDestroy() && gameObject() && isActiveAndEnabled();
}

Rect Camera::PixelRect(int w, int h) const {
    // The edges are clamped, not the size: x = -0.5 with width 1 leaves 0 to 0.5.
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::PixelsPerUnit(int targetHeight) const {
    // The width passed doesn't affect the height. A full rect with size 5 on 960 pixels gives 960
    // / 10 = 96.
    return PixelRect(1, targetHeight).height / (2 * SafeSize(orthographicSize));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    if (!t) return {};
    // Moves the camera to the origin first, then undoes its rotation; the transform's scale is not
    // used.
    return Matrix4x4::Rotate(t->rotation().Inverse()) * Matrix4x4::Translate(-t->position());
}

Matrix4x4 Camera::WorldToTargetPixels(int w, int h) const {
    Rect pr = PixelRect(w, h);
    float size = SafeSize(orthographicSize);
    float halfWidth = size * (pr.height > 0 ? pr.width / pr.height : 1.0f);
    // For a 540x960 target, a full rect and size 5, halfWidth is 2.8125, both scales are 96 (y
    // negated, as rows run down) and the camera's centre lands at (270, 480).
    Matrix4x4 s;
    s.m[0][0] = pr.width / (2 * halfWidth);
    s.m[0][3] = pr.x + pr.width / 2;
    s.m[1][1] = -pr.height / (2 * size);
    s.m[1][3] = h - pr.y - pr.height / 2;
    return s * worldToCameraMatrix();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 c = worldToCameraMatrix().MultiplyPoint3x4(world);
    float size = SafeSize(orthographicSize);
    // With size 5, camera y from -5 to 5 becomes 0 to 1. The aspect is that of the current
    // display.
    return {c.x / (size * aspect()) * 0.5f + 0.5f, c.y / size * 0.5f + 0.5f, c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float size = SafeSize(orthographicSize);
    Vector3 c{(v.x - 0.5f) * 2 * size * aspect(), (v.y - 0.5f) * 2 * size, v.z};
    const Transform* t = transform();
    if (!t) return c;
    return t->rotation() * c + t->position();
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect pr = pixelRect();
    return {pr.x + v.x * pr.width, pr.y + v.y * pr.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect pr = pixelRect();
    // A rect without width or height gives 0 instead of dividing by zero.
    return {pr.width > 0 ? (s.x - pr.x) / pr.width : 0, pr.height > 0 ? (s.y - pr.y) / pr.height : 0, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Camera* Camera::main() {
    return MainOf(nullptr);
}

Camera* Camera::MainOf(const Scene* scene) {
    Camera* best = nullptr;
    for (Camera* c : Registry()) {
        if (!c->IsUsable() || !c->gameObject()->CompareTag("MainCamera")) continue;
        if (scene && c->gameObject()->scene() != scene) continue;
        // The oldest camera wins; depth plays no part.
        if (!best || c->sequence_ < best->sequence_) best = c;
    }
    return best;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (c->IsUsable()) out.push_back(c);
    // Sequence numbers are unique, so equal depths still give one fixed order.
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->sequence_ < b->sequence_;
    });
    return out;
}

}  // namespace Engine
