#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"
#include "framework/boxes/FeatureBox.h"
#include "gameplay/interfaces/IDrawScreen.h"

namespace Engine {
class GameObject;
class Label;
class Transform;
}  // namespace Engine

namespace Ostrel::Core {
class TutorialDomain;
}

namespace Ostrel::Box {

// The tutorial HUD: the rule text, the draw field, the tip bubble and, once the figure is won,
// the button that leaves for the classic game.
class TutorialBox : public Vantix::Features::FeatureBox<TutorialBox>, public Core::IDrawScreen {
public:
    static constexpr const char* kRuleResume = "Draw the picture in a single line without overlapping lines";
    static constexpr const char* kRuleNoLift =
        "Draw the picture in a single line without lifting your finger or overlapping lines";

    Engine::Ref<Engine::GameObject> BtnContainer;
    Engine::Ref<Core::TutorialDomain> drawField;
    Engine::Ref<Engine::Label> document;
    Engine::Ref<Engine::Transform> notification;
    Engine::Motion::Tween notiTween;
    bool notifying = false;

    // Where the button leads once the figure is won: the classic scene, or the scene the start-up
    // goes to instead (the command line's --challenge). World::Reset restores the classic.
    static void SetNextScene(int buildIndex);

    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

    // Stores the tutorial as played and shows the way to the classic game.
    void WinGame();
    void ResetDrawField();
    void OpenNotification() override;
    void CloseNotification() override;

    // Button handler: the loading screen to the classic scene over 1 s.
    void StartChallengeButton();
};

}  // namespace Ostrel::Box
