#pragma once

#include <memory>

#include "engine/base/Color.h"

namespace Ostrel::Box {

// What the end-of-level and award screens ask of the play controllers and play screens. Each call
// does nothing for a controller or screen that is not there. Tests put a recorder in its place;
// World::Reset restores the real one.
class EndLevelPlay {
public:
    virtual ~EndLevelPlay() = default;

    // The classic controller's NextLevel: the stored level moves on by one.
    virtual void ClassicNextLevel();
    // The classic play screen's NextLevel: builds the next level.
    virtual void ClassicPlayNext();
    virtual void ChallengeNextLevel();
    virtual void ChallengePlayNext();
    // The pen sparkle of the classic controller.
    virtual void SetColorDrawSparkle(Engine::Color color);
    // The background screen re-reads the stored background.
    virtual void ResetBackground();
    // The home screen's play button.
    virtual void HomeTapToPlay();

    static EndLevelPlay& Get();
    static void Set(std::unique_ptr<EndLevelPlay> play);
};

}  // namespace Ostrel::Box
