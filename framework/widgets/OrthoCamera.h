#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

// Fits an orthographic camera's height to the screen's width, so that the same width of the
// world shows on every phone shape.
class OrthoCamera : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> m_OrthographicCamera;
    float m_ViewPositionX = 0;
    float m_ViewPositionY = 0;
    float m_ViewWidth = 0;
    float m_ViewHeight = 0;

    void Start() override;
};
