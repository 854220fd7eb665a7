#pragma once

namespace Ostrel::App {

// Watches the stand-ins' full-screen ads as a player would and closes them through the overlay's
// close button, by the input queue: a rewarded ad once its reward is earned, any other after it
// has been on screen for the overlay's dwell. Autoplay steps its frames through here.
class AdAnswers {
public:
    // True while a full-screen ad is on screen.
    static bool OnScreen();
    // Steps one frame; while an ad is up and has been watched, the frames of pressing its close.
    static void Step(float delta);
    // How many ads were closed by the button since the start.
    static int Closed();
};

}  // namespace Ostrel::App
