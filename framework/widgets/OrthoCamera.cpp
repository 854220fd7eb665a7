/*
 * Start sets the camera's size and viewport once, from the screen's size at that moment.
 */
#include "framework/widgets/OrthoCamera.h"

#include "engine/render/Screen.h"

void OrthoCamera::Start() {
    m_ViewPositionX = 0;
    m_ViewPositionY = 0;
    m_ViewWidth = 1;
    m_ViewHeight = 1;
    Engine::Camera* cam = m_OrthographicCamera.Get();
    if (!cam) return;
    cam->SetEnabled(true);
    // 1080 by 1920 gives 6.6; multiplied by width over height, the result is 3.7125 for every
    // screen.
    cam->orthographicSize =
        static_cast<float>(Engine::Screen::Height()) * 3.7125f / static_cast<float>(Engine::Screen::Width());
    cam->rect = {m_ViewPositionX, m_ViewPositionY, m_ViewWidth, m_ViewHeight};
}
