#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
}

namespace Ostrel::Systems {

// Fits the play scene's orthographic camera to the screen before the first frame and again
// whenever the screen's size changes.
class CameraConfig : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> mainCamera;

    void Start() override;
    void LateUpdate() override;

    // The orthographic size for a screen: 5.8 up to twice as tall as wide, r x 5.8 x 0.46 from
    // three times (r the whole ratio), and never less than what keeps the 5 x 6.5 level frame
    // on screen.
    static float FitSize(int screenWidth, int screenHeight);

private:
    void Refit();
    int fitWidth_ = 0, fitHeight_ = 0;
};

}  // namespace Ostrel::Systems
