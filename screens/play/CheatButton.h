#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Ostrel::UI {

// The developer tools' level jumps on the play screens: the previous or next classic or challenge
// level, stored and built at once by the live controller of that mode.
class CheatButton : public Engine::Behaviour {
public:
    int32_t curNormalLevel = 0;
    int32_t curChallengeLevel = 0;

    void NextNormalLevel();
    void PreviousNormalLevel();
    void ExecuteNormal();
    void NextChallengeLevel();
    void PreviousChallengeLevel();
    void ExecuteChallenge();
};

}  // namespace Ostrel::UI
