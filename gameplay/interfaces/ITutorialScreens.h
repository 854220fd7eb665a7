#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class Camera;
}

namespace Ostrel::Core {

// What the tutorial controller asks of the tutorial scene's screens, which live in a layer
// above. Each call does nothing for a screen that is not registered or no longer exists. The
// screens layer registers one implementation; World::Reset clears it.
class ITutorialScreens {
public:
    virtual ~ITutorialScreens() = default;

    // The input-blocking screen.
    virtual void OpenBlock(Engine::Ref<Engine::Camera> camera) = 0;
    virtual void CloseBlock() = 0;
    // The tutorial play screen, its draw field given the camera.
    virtual void OpenTutorial(Engine::Ref<Engine::Camera> camera) = 0;
    // The tutorial's background screen.
    virtual void OpenBackground(Engine::Ref<Engine::Camera> camera) = 0;
    // Operations of the tutorial play screen.
    virtual void ResetDrawField() = 0;
    virtual void WinGame() = 0;

    static void Set(ITutorialScreens* screens);
    static ITutorialScreens* Get();
};

}  // namespace Ostrel::Core
