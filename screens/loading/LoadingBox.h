#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"
#include "framework/boxes/FeatureBox.h"

namespace Engine {
class Image;
class Routine;
}  // namespace Engine

namespace Ostrel::Box {

// The cover that switches to another scene with a two-phase bar: up to 0.9 over timeLoading
// while the scene loads with its activation held, then to 1 in 0.3 s and the switch 0.5 s
// later. Used once per scene: the new scene replaces the old one and this screen with it.
class LoadingBox : public Vantix::Features::FeatureBox<LoadingBox> {
public:
    Engine::Ref<Engine::Image> loadingSlider;
    bool canLoad = true;
    int sceneIndex = 0;
    Engine::Motion::Tween loadingTween;
    bool completedPhaseOne = false;
    float timeLoading = 1.0f;

    void SetupProperties(int newSceneIndex, float newTimeLoading);
    // Starts the load; a second call does nothing. The layout runs it once the screen is shown.
    void LoadNewScene();
    // The end of the first phase.
    void OnComplete();

    void OnDestroy() override;

private:
    Engine::Routine LoadScene();
    void TweenBar(float from, float to, float duration, bool endsPhaseOne);
};

}  // namespace Ostrel::Box
