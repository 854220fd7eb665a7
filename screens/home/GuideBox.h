#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"
#include "framework/boxes/FeatureBox.h"

namespace Engine {
class GameObject;
class Label;
class Template;
class Transform;
}  // namespace Engine

namespace Ostrel::Core {
class LevelInBox;
}

namespace Ostrel::Box {

// How to play: the one-stroke rule in words, and a small figure that draws its own solution in a
// loop while the screen is shown.
class GuideBox : public Vantix::Features::FeatureBox<GuideBox> {
public:
    static constexpr const char* kRuleResume = "Draw the picture in a single line without overlapping lines";
    static constexpr const char* kRuleNoLift =
        "Draw the picture in a single line without lifting your finger or overlapping lines";

    const Engine::Template* levelInBoxTemplate = nullptr;
    bool newGameplay = false;
    Engine::Ref<Engine::Label> document;
    Engine::Ref<Engine::Transform> tutorialTrans;
    Engine::Ref<Engine::GameObject> tutorialGO;
    Engine::Ref<Core::LevelInBox> tutorialLevel;

    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

    // The end of the open animation: the demonstration starts, if the screen is still open.
    void OnOpenComplete();

private:
    Engine::Motion::Tween scaleIn_;
};

}  // namespace Ostrel::Box
