#pragma once

namespace Ostrel::Core {

// The play screen's tip bubble, as a drawing domain needs it. The classic, tutorial and challenge
// play screens register themselves; a registration reads empty once the screen is destroyed, and
// World::Reset clears it.
class IDrawScreen {
public:
    virtual ~IDrawScreen() = default;
    virtual void OpenNotification() = 0;
    virtual void CloseNotification() = 0;

    static void SetClassic(IDrawScreen* screen);
    static IDrawScreen* Classic();
    static void SetTutorial(IDrawScreen* screen);
    static IDrawScreen* Tutorial();
    static void SetChallenge(IDrawScreen* screen);
    static IDrawScreen* Challenge();
};

}  // namespace Ostrel::Core
