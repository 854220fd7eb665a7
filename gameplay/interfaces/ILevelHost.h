#pragma once

#include "engine/base/Vector3.h"

namespace Ostrel::Core {

// What a level asks of the controller that plays it: the hint marker (a particle effect the
// controller owns) and, for the classic controller, the level's place in the collection.
// The classic and the challenge controller each register themselves; a registration made by an
// engine object reads empty once that object is destroyed, and World::Reset clears both.
class ILevelHost {
public:
    virtual ~ILevelHost() = default;

    // Clears the marker, puts it at the position, shows and plays it.
    virtual void StartHintEffect(Engine::Vector3 position) = 0;
    virtual void UpdateHintEffect(Engine::Vector3 position) = 0;
    // Clears, moves and plays the marker again (a new hint cycle).
    virtual void RestartHintEffect(Engine::Vector3 position) = 0;
    virtual void StopHintEffect() = 0;
    // 1-based position of the current level in the level list (the classic controller's).
    virtual int GetLevelCollected() const { return 0; }

    static void SetClassic(ILevelHost* host);
    static void SetChallenge(ILevelHost* host);
    static ILevelHost* Classic();
    static ILevelHost* Challenge();
};

}  // namespace Ostrel::Core
