#pragma once

namespace Ostrel::App {

// Plays classic levels headless by each level's solution, through the real pointer path: the
// solution's samples go through the scene camera to screen positions and into the input queue,
// which delivers them to the draw field like the mouse. One line per level on stdout.
class Autoplay {
public:
    // Plays `levels` levels of the loaded classic scene; 0 when every one was won.
    static int Run(int levels, float delta);
};

}  // namespace Ostrel::App
