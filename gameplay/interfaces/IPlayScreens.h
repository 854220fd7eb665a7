#pragma once

#include "engine/core/Ref.h"
#include "gameplay/data/OEnum.h"

namespace Engine {
class Camera;
}

namespace Ostrel::Core {

class IPlayHud;

// What the play controllers and the skip wipe ask of their scene's screens, which live in a
// layer above. Each call does nothing for a screen that is not registered or no longer exists.
// The screens layer registers one implementation; World::Reset clears it.
class IPlayScreens {
public:
    virtual ~IPlayScreens() = default;

    // The background screen with the scene camera, set up for classic (true) or challenge.
    virtual void OpenBackground(Engine::Ref<Engine::Camera> camera, bool normalMode) = 0;
    // Re-reads the stored background and applies it, with the classic or the challenge effects.
    virtual void ResetBackground() = 0;
    virtual void ResetChallengeBackground() = 0;
    virtual void OpenSpecialBook() = 0;
    // The collection book's reveal of the card at a 1-based list position.
    virtual void OpenCard(int position) = 0;

    // The input-blocking screen.
    virtual void OpenBlock(Engine::Ref<Engine::Camera> camera) = 0;
    virtual void CloseBlock() = 0;

    // The classic play screen, its draw field given the camera.
    virtual void OpenGameplay(Engine::Ref<Engine::Camera> camera) = 0;
    virtual void CloseGameplay() = 0;
    virtual void OpenHome(Engine::Ref<Engine::Camera> camera) = 0;
    // The challenge play screen, its draw field given the camera.
    virtual void OpenChallenge(Engine::Ref<Engine::Camera> camera) = 0;
    // The open play screen of a mode, or null.
    virtual IPlayHud* Hud(OEnum::GameMode mode) = 0;

    static void Set(IPlayScreens* screens);
    static IPlayScreens* Get();
};

}  // namespace Ostrel::Core
