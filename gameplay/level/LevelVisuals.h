#pragma once

#include "engine/base/Vector3.h"
#include "engine/tween/TweenTypes.h"

namespace Ostrel::Core {

class Level;

// The level's timed visuals, kept apart from its logic. Each is a tween owned by the object it
// moves, so it dies with the level.
class LevelVisuals {
public:
    // Normal level win: root scale 1 -> 1.2 -> 1, 0.15 s each way, out-sine, 2 cycles yoyo.
    static void PulseRoot(Level& level);
    // Special level win: completedHolder scale 0 -> 1 in 0.3 s, out-back.
    static void RevealFinishedPicture(Level& level);
    // completedHolder scale 1 -> 0 in 0.5 s, in-back.
    static void CloseFinishedPicture(Level& level);
    // Skip wipe: the picture's alpha (greyMaterial when buildGrey and present, else baseImage)
    // and, on a challenge level, dotMaterial's alpha to 0 over 1 s, default ease.
    static void FadePicture(Level& level);
    // Home view: greyLineContainer's local position to `target` over `duration`, default ease.
    // The handle is empty when the level has no outline holder.
    static Engine::TweenId MoveOutline(Level& level, Engine::Vector3 target, float duration);
    // Idle pen notice: the pen's first child local (0,0,0) <-> (0.15,0.15,0), 0.75 s each way,
    // linear, endless yoyo.
    static void StartPenWobble(Level& level);
    static void StopPenWobble(Level& level);
};

}  // namespace Ostrel::Core
