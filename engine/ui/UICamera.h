#pragma once

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace Engine {

class Camera;

// What the UI needs of a camera, kept behind one seam so the UI does not depend on the camera's
// internals: its view height in world units, its position, and screen<->world conversion.
class UICamera {
public:
    static bool Valid(const Camera* camera);
    static float ViewHeight(const Camera* camera);
    static Vector3 Position(const Camera* camera);
    static Vector2 WorldToScreen(const Camera* camera, Vector3 world);
    static Vector3 ScreenToWorld(const Camera* camera, Vector2 screen, float z);
};

}  // namespace Engine
