#pragma once

#include "engine/base/Vector3.h"
#include "gameplay/data/OEnum.h"

namespace Ostrel::Core {

class Level;

// What a drawing domain asks of the controller that plays the level: its phase, the level, and
// the reports of the stroke. The classic and the challenge controllers register themselves; a
// registration made by an engine object reads empty once that object is destroyed, and
// World::Reset clears it.
class IDrawController {
public:
    virtual ~IDrawController() = default;

    virtual OEnum::GamePhase GetGamePhase() const = 0;
    // Enters the phase and runs its handler.
    virtual void ChangePhase(OEnum::GamePhase phase) = 0;
    // The level being played, or null.
    virtual Level* GetCurrentLevel() const = 0;
    // Accounts for one finished edge.
    virtual void FinishOneEdge() = 0;
    // Shows the pen and starts the sparkle there.
    virtual void StartDrawLevel(Engine::Vector3 position) = 0;
    // Moves the pen half-way to the position and the sparkle onto it.
    virtual void UpdateLevelPencil(Engine::Vector3 position) = 0;
    // Win when no edge is left (the end phase after `delay`), else a loss at once.
    virtual void IsWin(float delay) = 0;
    virtual void LoseImmediately() = 0;
    // The pen wobble.
    virtual void PlayPenNoti() = 0;
    virtual void StopPenNoti() = 0;

    static void SetClassic(IDrawController* controller);
    static IDrawController* Classic();
    static void SetChallenge(IDrawController* controller);
    static IDrawController* Challenge();
};

}  // namespace Ostrel::Core
