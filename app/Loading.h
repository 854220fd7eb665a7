#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Task.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

class Timer;

// The loading scene's component: "Loading" with its dots, the creeping bar, and the start-up
// sequence that starts the services one after another, loads the game scene on top, removes both
// start-up scenes and asks for the banner. It lives in the app layer because the sequence reaches
// the services and the stored progress, which the framework below them cannot.
class Loading : public Engine::Behaviour {
public:
    static constexpr int kIdleScene = 0;
    static constexpr int kLoadingScene = 1;
    static constexpr int kTutorialScene = 2;
    static constexpr int kClassicScene = 3;
    static constexpr int kChallengeScene = 5;
    // Where the start-up goes once the tutorial has been played: the classic scene, or the
    // challenge scene for the command line's --challenge. World::Reset restores the classic.
    static void SetGameScene(int buildIndex);
    // The command line's --scene: the start-up lands there whether or not the tutorial has been
    // played. -1 (the default, restored by World::Reset) for the usual choice.
    static void SetStartScene(int buildIndex);
    // The command line's --popup: the template popup path the start-up pushes through the popup
    // stack once the start scene is up. Empty (the default, restored by World::Reset) for none.
    static void SetStartPopup(std::string path);

    Engine::Ref<Engine::Image> progressImage;  // scene value
    Engine::Ref<Engine::Label> loadingText;    // scene value
    Engine::Ref<Timer> timer;
    int idx = 0;
    static constexpr int NUM_TASK = 7;
    int curTask = 0;
    float curProgress = 0;
    static constexpr float DEFAULT_LOADING_TIME = 3.0f;
    bool isLoadingFinished = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateLoadingText();
    // Starts the sequence; it outlives this component and touches it only while it lives.
    void LoadingAll();

private:
    static Engine::Task<> Sequence(Engine::Ref<Loading> self);
};
