#pragma once

#include "engine/core/Ref.h"
#include "framework/singletons/Singleton.h"

namespace Engine {
class Camera;
}

// Holds the camera that popup and screen canvases render with. A template scene places one with
// its camera; elsewhere the first access makes one without, and popups keep their own settings.
class UICameraManager : public Singleton<UICameraManager> {
public:
    Engine::Ref<Engine::Camera> HomeUICamera;
};
