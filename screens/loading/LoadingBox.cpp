/*
 * Replaces the current scene behind a progress bar. SetupProperties stores the target and duration
 * and arms the one-shot canLoad flag; LoadNewScene spends the flag and starts the LoadScene
 * coroutine. The coroutine and the bar's tween meet in completedPhaseOne: the tween's completion
 * sets it and the coroutine polls it once a frame, so the switch waits for both the load and the
 * bar.
 */
#include "screens/loading/LoadingBox.h"

#include "engine/core/SceneManager.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"
#include "engine/ui/Image.h"

namespace Ostrel::Box {
namespace {

constexpr float kPhaseOneEnd = 0.9f;
constexpr float kPhaseTwoTime = 0.3f;
constexpr float kActivationWait = 0.5f;

}  // namespace

void LoadingBox::SetupProperties(int newSceneIndex, float newTimeLoading) {
    sceneIndex = newSceneIndex;
    timeLoading = newTimeLoading;
    canLoad = true;
}

void LoadingBox::LoadNewScene() {
    if (!canLoad) return;
    canLoad = false;
    StartCoroutine(LoadScene());
}

void LoadingBox::OnComplete() {
    completedPhaseOne = true;
}

void LoadingBox::TweenBar(float from, float to, float duration, bool endsPhaseOne) {
    Engine::Ref<Engine::Image> slider = loadingSlider;
    Engine::Ref<LoadingBox> self = this;
    loadingTween = Engine::Motion::Value<float>(this, from, to, duration, [slider](float v) {
        if (Engine::Image* image = slider.Get()) image->SetFillAmount(v);
    });
    if (endsPhaseOne)
        loadingTween.OnComplete([self] {
            if (LoadingBox* box = self.Get()) box->OnComplete();
        });
}

Engine::Routine LoadingBox::LoadScene() {
    std::shared_ptr<Engine::AsyncOperation> load =
        Engine::SceneManager::LoadSceneAsync(sceneIndex, Engine::LoadSceneMode::Single);
    load->allowSceneActivation = false;
    completedPhaseOne = false;
    TweenBar(0, kPhaseOneEnd, timeLoading, true);
    while (!load->isDone) {
        // Whichever is slower decides. With timeLoading at 1 s and progress at 0.9 after 0.4 s,
        // this is first true once the bar completes at 1 s; with a slower load the bar rests at
        // 0.9 until progress catches up.
        if (load->progress >= kPhaseOneEnd && !load->allowSceneActivation && completedPhaseOne) {
            TweenBar(kPhaseOneEnd, 1, kPhaseTwoTime, false);
            // Longer than the 0.3 s tween just started, so the full bar stays up for about 0.2 s.
            co_await Engine::WaitForSeconds{kActivationWait};
            load->allowSceneActivation = true;
            while (!load->isDone) co_await Engine::NextFrame{};
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

void LoadingBox::OnDestroy() {
    if (loadingTween.IsAlive()) loadingTween.Kill();
}

}  // namespace Ostrel::Box
