#pragma once

namespace Ostrel::Core {

// The play HUD as its mode's controller drives it through the level's phases. The classic and the
// challenge play screens implement it; the controllers reach the open one through IPlayScreens.
class IPlayHud {
public:
    virtual ~IPlayHud() = default;

    // The level label for a 0-based level index.
    virtual void Setup(int level) = 0;
    virtual void ResetDrawField() = 0;
    // Classic only; the challenge HUD takes it and does nothing.
    virtual void SetInteractable(bool interactable) = 0;
    // The glows of the skip and the hint button.
    virtual void SetBoosterEffect(bool active) = 0;
    virtual void LoseGame() = 0;
    virtual void WinGame() = 0;
};

}  // namespace Ostrel::Core
