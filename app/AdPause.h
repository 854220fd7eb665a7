#pragma once

#include "engine/core/Behaviour.h"

namespace Ostrel::App {

// A full-screen ad takes the screen as it does on a phone, where the game goes to the background
// behind it: when the ad comes up the application loses focus and pauses, when it closes it
// resumes and regains focus, and game time stands still in between, so what the ad's reward sets
// going (the chest's double reward, the skip's wipe) plays once the player is back. It sits on the
// ad overlay's object and gives back only what it took.
class AdPause : public Engine::Behaviour {
public:
    void Update() override;
    void OnDestroy() override;

private:
    void Hold();
    void Release();

    bool holding_ = false;
    bool tookFocus_ = false;
    bool tookPause_ = false;
    float timeScale_ = 1;
};

}  // namespace Ostrel::App
