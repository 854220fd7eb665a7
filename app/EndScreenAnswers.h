#pragma once

namespace Engine {
class Transform;
}

namespace Ostrel::App {

// Answers the screens that close a won level as a player would, through the input queue: the
// close button of the rate prompt, Use on the new-skin screen, No thanks on the chest screen, Next
// on either end-of-level screen, and Play on the home screen, each once it is the topmost thing
// under its centre. Shared by autoplay and the scenario tests.
class EndScreenAnswers {
public:
    // Presses the first answer that is ready, stepping the frames the press takes; false when
    // none is. With `takeAdOffers`, the chest's double reward is taken while a rewarded ad is ready.
    static bool PressReady(float delta, bool takeAdOffers = false);
    // Presses `button` at its centre when it is up and nothing covers it; false otherwise.
    static bool PressIfReady(Engine::Transform* button, float delta);
};

}  // namespace Ostrel::App
