#pragma once

#include "engine/core/Behaviour.h"

namespace Ostrel::UI {

// A back button's interstitial, once interstitials are allowed (the rate prompt answered).
class InterAdBackButton : public Engine::Behaviour {
public:
    void ShowInterstitialAd();
};

}  // namespace Ostrel::UI
