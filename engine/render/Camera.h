#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Screen.h"

namespace Engine {

class Scene;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// An orthographic camera looking along its transform's forward (+z): it shows orthographicSize
// world units above and below its centre, over the part of the screen its viewport rect names.
// Screen points are pixels from the bottom-left corner of the display, z the distance in front of
// the camera; viewport points are 0..1 across the camera's rect.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5.0f;
    Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 1.0f);
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Rect rect{0, 0, 1, 1};               // viewport, normalised
    float depth = 0;                     // cameras draw in rising depth
    uint32_t cullingMask = 0xffffffffu;  // bit per object layer
    float nearClipPlane = -1000.0f;
    float farClipPlane = 1000.0f;

    // In display pixels, bottom-left origin.
    Rect pixelRect() const { return PixelRect(Screen::Width(), Screen::Height()); }
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // World to camera space: x right, y up, z distance in front.
    Matrix4x4 worldToCameraMatrix() const;
    // World to pixels of a target of this size (top-left origin, y down); z stays the distance.
    Matrix4x4 WorldToTargetPixels(int targetWidth, int targetHeight) const;
    Rect PixelRect(int targetWidth, int targetHeight) const;
    // Target pixels per world unit for a target of this height.
    float PixelsPerUnit(int targetHeight) const;

    // The first active, enabled camera tagged "MainCamera" (in creation order), or null.
    static Camera* main();
    // The same, among the cameras of one scene.
    static Camera* MainOf(const Scene* scene);
    // Active, enabled cameras in draw order (rising depth, then creation order).
    static std::vector<Camera*> allCameras();
    bool IsUsable() const;

private:
    uint64_t sequence_;
};

}  // namespace Engine
