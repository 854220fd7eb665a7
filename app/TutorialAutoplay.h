#pragma once

namespace Ostrel::App {

// Plays the tutorial headless by its solution through the real pointer path, then presses the
// tutorial screen's button, which leaves for the classic game. One line on stdout.
class TutorialAutoplay {
public:
    // True once the tutorial was won and its button pressed.
    static bool Play(float delta);
    // The two halves: the figure drawn to its win, then the button pressed once it shows.
    static bool Win(float delta);
    static bool PressButton(float delta);
};

}  // namespace Ostrel::App
