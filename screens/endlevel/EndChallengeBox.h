#pragma once

#include "engine/core/Ref.h"
#include "framework/boxes/FeatureBox.h"

namespace Engine {
class Label;
}

namespace Vantix::Tools::UI {
class SimpleButton;
}

namespace Ostrel::Box {

// The end of a won challenge level: the stored challenge level moves on and a fixed coin reward
// is paid on every opening.
class EndChallengeBox : public Vantix::Features::FeatureBox<EndChallengeBox> {
public:
    Engine::Ref<Vantix::Tools::UI::SimpleButton> nextButton;
    Engine::Ref<Engine::Label> rewardText;
    int reward = 50;

    void OnOpen() override;
    // Once per opening: a second press during the close animation would build the next level
    // again and ask for a second interstitial.
    void NextButton();

private:
    bool leaving_ = false;
};

}  // namespace Ostrel::Box
