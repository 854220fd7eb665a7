#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace Ostrel::UI {

// A back button's interstitial, once interstitials are allowed (the rate prompt answered). On an
// overlay screen's root it also answers the back key: the topmost such screen takes it, as if its
// close button were pressed.
class InterAdBackButton : public Engine::Behaviour {
public:
    // What back does on this screen (its close button's action); none: the key is not taken.
    std::function<void()> onBack;

    void ShowInterstitialAd();
    void Update() override;
};

}  // namespace Ostrel::UI
