#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"
#include "services/bridge/Bridge.h"

namespace Engine {
class Camera;
}

// The developer tools' screenshot key: T captures the whole screen as a JPEG, writes it to the data
// folder and hands its Base64 text to the web bridge. A second path writes a 256 x 256 PNG from a
// camera's end of rendering while `takeScreenshot` is set; nothing in the game sets it.
class TakeScreenshot : public Engine::Behaviour, public IScreenShoter {
public:
    bool takeScreenshot = false;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Routine CaptureScreenshot(std::string imagePath);

private:
    void OnEndCameraRendering(Engine::Camera* camera);
    Engine::Routine CaptureCameraSquare();

    int endCameraToken_ = 0;
};
