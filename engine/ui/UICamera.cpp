/*
 * Answers the UI's camera questions by forwarding to Camera; Valid accepts null, while the others
 * dereference the camera, so Valid must pass first.
 */
#include "engine/ui/UICamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Engine {

bool UICamera::Valid(const Camera* camera) {
    return camera && camera->IsAlive() && camera->transform();
}
float UICamera::ViewHeight(const Camera* camera) {
    // The orthographic size is half the view's height: a size of 5 gives 10 world units.
    return 2 * camera->orthographicSize;
}
Vector3 UICamera::Position(const Camera* camera) {
    return camera->transform()->position();
}
Vector2 UICamera::WorldToScreen(const Camera* camera, Vector3 world) {
    return camera->WorldToScreenPoint(world);
}
// `z` is a world depth; the camera measures depth from itself.
Vector3 UICamera::ScreenToWorld(const Camera* camera, Vector2 screen, float z) {
    return camera->ScreenToWorldPoint({screen.x, screen.y, z - camera->transform()->position().z});
}

}  // namespace Engine
