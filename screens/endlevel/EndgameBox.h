#pragma once

#include "engine/core/Ref.h"
#include "framework/boxes/FeatureBox.h"

namespace Engine {
class GameObject;
}

namespace Vantix::Tools::UI {
class SimpleButton;
}

namespace Ostrel::UI {
class LevelChest;
class ReachLevelBase;
}  // namespace Ostrel::UI

namespace Ostrel::Box {

// The end of a won classic level: the stored level moves on, the chest and both unlock tracks
// grow by the level just passed and pay what they earned, and Next builds the next level.
class EndgameBox : public Vantix::Features::FeatureBox<EndgameBox> {
public:
    Engine::Ref<Engine::GameObject> block;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> nextButton;
    Engine::Ref<UI::LevelChest> levelChest;
    Engine::Ref<UI::ReachLevelBase> reachPencil;
    Engine::Ref<UI::ReachLevelBase> reachBg;
    float duration = 1.0f;
    float firstDelay = 0.15f;
    float secondDelay = 0.30f;

    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

    // The entrance, run once the screen is shown; Progress follows it.
    void PlayAnimation();
    void Progress();
    void NextStep();
    void DisableBlock();
    void NextButton();
    void LevelChestButton();
    // The chest info screen's Play: on to the next level without an interstitial.
    void NextGame();
};

}  // namespace Ostrel::Box
