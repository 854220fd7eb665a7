#include "app/Loading.h"

#include "screens/play/TutorialBox.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/tween/Anim.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/data/Timer.h"
#include "framework/popups/UIManager.h"
#include "gameplay/data/DataManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/MaxManager.h"
#include "services/analytics/AppsFlyerAnalyticsObj.h"
#include "services/analytics/CrashlyticsManager.h"
#include "services/analytics/FirebaseAnalyticsObj.h"
#include "services/remoteconfig/RemoteConfigMgr.h"

namespace {

constexpr float kDotPeriod = 0.5f;
constexpr float kTimerLength = 30.0f;
constexpr float kStartDelay = 0.5f;
constexpr float kFillTime = 1.0f;

// A step that throws is logged and passed over: the sequence must always reach the scene load,
// the unloads and the banner, or the app would stay on the loading screen.
template <typename F>
void Step(const char* name, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(
            Engine::Format("Loading: {0} failed: {1}; the start-up goes on", name, e.what()));
    } catch (...) {
        Engine::Debug::LogError(Engine::Format("Loading: {0} failed; the start-up goes on", name));
    }
}

void SetTask(const Engine::Ref<Loading>& self, int task) {
    if (Loading* loading = self.Get()) loading->curTask = task;
}

int& GameSceneIndex() {
    static int* index = [] {
        auto* i = new int(Loading::kClassicScene);
        Engine::World::AddResetHook([i] { *i = Loading::kClassicScene; });
        return i;
    }();
    return *index;
}

int GameScene() {
    return GameSceneIndex();
}

int& StartSceneIndex() {
    static int* index = [] {
        auto* i = new int(-1);
        Engine::World::AddResetHook([i] { *i = -1; });
        return i;
    }();
    return *index;
}

std::string& StartPopupPath() {
    static std::string* path = [] {
        auto* p = new std::string;
        Engine::World::AddResetHook([p] { p->clear(); });
        return p;
    }();
    return *path;
}

bool SceneLoaded(int buildIndex) {
    Engine::Scene* scene = Engine::SceneManager::GetSceneByBuildIndex(buildIndex);
    return scene && scene->isLoaded;
}

}  // namespace

void Loading::SetGameScene(int buildIndex) {
    GameSceneIndex() = buildIndex;
    // A first start plays the tutorial, whose button then leads to the same scene.
    Ostrel::Box::TutorialBox::SetNextScene(buildIndex);
}

void Loading::SetStartScene(int buildIndex) {
    StartSceneIndex() = buildIndex;
}

void Loading::SetStartPopup(std::string path) {
    StartPopupPath() = std::move(path);
}

void Loading::Awake() {
    timer = gameObject()->AddComponent<Timer>();
    Engine::Ref<Loading> self = this;
    timer->SetMiniAction(
        [self] {
            if (Loading* loading = self.Get()) loading->UpdateLoadingText();
        },
        kDotPeriod);
}

void Loading::Start() {
    if (Timer* t = timer.Get()) {
        t->SetDuration(kTimerLength);
        t->Run();
    }
    Invoke("LoadingAll", kStartDelay, [this] { LoadingAll(); });
}

void Loading::UpdateLoadingText() {
    idx = idx + 1 == 4 ? 0 : idx + 1;
    if (Engine::Label* label = loadingText.Get())
        label->SetText("Loading" + std::string(static_cast<size_t>(idx), '.'));
}

void Loading::Update() {
    if (isLoadingFinished) return;
    if (curProgress < static_cast<float>(curTask) * 0.9f / NUM_TASK)
        curProgress += Engine::Time::DeltaTime() / DEFAULT_LOADING_TIME;
    if (Engine::Image* image = progressImage.Get()) image->SetFillAmount(curProgress);
}

void Loading::OnDestroy() {
    if (Engine::Image* image = progressImage.Get()) Engine::Anim::Cancel(image->gameObject());
}

void Loading::LoadingAll() {
    Sequence(this).Forget();
}

Engine::Task<> Loading::Sequence(Engine::Ref<Loading> self) {
    Step("crash reporting", [] { CrashlyticsManager::Instance()->AsyncInit(); });
    SetTask(self, 1);
    co_await Engine::Tasks::Delay(500);

    Step("analytics", [] {
        Tavoro::FirebaseAnalyticsObj::Instance()->AsyncInit();
        // The attribution back end registers itself with the facade when it is made; made only
        // by the first ad, it would miss the first levels' events.
        Tavoro::AppsFlyerAnalyticsObj::Instance();
    });
    SetTask(self, 2);
    Engine::Debug::Log(Engine::Format("Firebase AsyncInit Done {0}", 2));
    co_await Engine::Tasks::Delay(500);

    Step("remote configuration", [] { RemoteConfigMgr::Instance()->AsyncInit(); });
    SetTask(self, 3);
    Engine::Debug::Log(Engine::Format("RemoteConfigMgr AsyncInit Done {0}", 3));
    co_await Engine::Tasks::Delay(1000);

    Step("ad mediation", [] { MaxManager::Instance()->AsyncInit(); });
    SetTask(self, 4);

    std::shared_ptr<Engine::AsyncOperation> load;
    int scene = kTutorialScene;
    Step("game scene load", [&] {
        scene = Ostrel::Manager::DataManager::Get_PlayTutorialYet() ? GameScene() : kTutorialScene;
        if (StartSceneIndex() >= 0) scene = StartSceneIndex();
        // An index missing from the build settings gives a load that never ends.
        if (Engine::SceneManager::SceneNameOf(scene).empty()) {
            Engine::Debug::LogError(Engine::Format(
                "Loading: scene {0} is not in the build settings; the start-up goes on without it", scene));
            return;
        }
        load = Engine::SceneManager::LoadSceneAsync(scene, Engine::LoadSceneMode::Additive);
    });
    const int task = 5;
    if (Loading* loading = self.Get()) {
        loading->isLoadingFinished = true;
        loading->curTask = task;
        if (Engine::Image* image = loading->progressImage.Get()) {
            Engine::Ref<Engine::Image> bar = image;
            Engine::Anim::Value<float>(image, loading->curProgress, 1.0f, kFillTime, [bar](float v) {
                if (Engine::Image* i = bar.Get()) i->SetFillAmount(v);
            });
        }
    }
    // Checked once a frame; a plain loop keeps the wait free of a predicate object in the frame.
    while (load && !load->isDone) co_await Engine::Tasks::NextFrame();

    Engine::Debug::Log(
        Engine::Format("Loading scene {0} done {1} {2}", scene, task, Engine::Clock::Now().ToString()));

    // From here the loading scene goes away: nothing below may touch `self`.
    if (SceneLoaded(kLoadingScene)) Engine::SceneManager::UnloadSceneAsync(kLoadingScene);
    if (SceneLoaded(kIdleScene)) {
        std::shared_ptr<Engine::AsyncOperation> unload = Engine::SceneManager::UnloadSceneAsync(kIdleScene);
        while (unload && !unload->isDone) co_await Engine::Tasks::NextFrame();
    }

    Step("banner", [] { Tavoro::AdManager::Instance()->ShowBanner(); });
    // An unknown path is the popup stack's own log line; the game goes on without it.
    if (!StartPopupPath().empty())
        Step("start popup", [] { UIManager::Instance()->ShowPopup(StartPopupPath()); });
}
