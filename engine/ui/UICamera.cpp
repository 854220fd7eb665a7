#include "engine/ui/UICamera.h"

namespace Engine {

// Until cameras join the render model, a camera canvas lays out like an overlay.
bool UICamera::Valid(const Camera*) {
    return false;
}
float UICamera::ViewHeight(const Camera*) {
    return 1;
}
Vector3 UICamera::Position(const Camera*) {
    return {};
}
Vector2 UICamera::WorldToScreen(const Camera*, Vector3 world) {
    return {world.x, world.y};
}
Vector3 UICamera::ScreenToWorld(const Camera*, Vector2 screen, float z) {
    return {screen.x, screen.y, z};
}

}  // namespace Engine
