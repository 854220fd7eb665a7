#include "app/Autoplay.h"

#include "app/AdAnswers.h"
#include "app/EndScreenAnswers.h"
#include "app/SolutionStroke.h"
#include "app/TutorialAutoplay.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/render/Camera.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/MainThread.h"
#include "engine/time/Time.h"
#include "framework/boxes/ScreenManager.h"
#include "gameplay/controllers/ChallengeController.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/controllers/TutorialController.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/Point.h"
#include "screens/endlevel/EndChallengeBox.h"
#include "screens/endlevel/EndgameBox.h"
#include "screens/home/HomeBox.h"
#include "screens/play/BlockBox.h"
#include "screens/popups/RateBox.h"
#include "services/ads/AdManager.h"

namespace Ostrel::App {
namespace {

using Engine::Vector2;
using Manager::GameController;
using Manager::PlayController;
using OEnum::GamePhase;

constexpr int kFinger = Engine::Input::kMousePointer;
constexpr int kSamplesPerFrame = 3;
constexpr float kReadyTimeout = 10.0f;
constexpr float kStrokeTimeout = 30.0f;
// How long a player waits for an ad after tapping its button before going on without it.
constexpr float kAdOfferTimeout = 1.5f;
constexpr float kMaxAdSeconds = 60.0f;

// Steps frames, watching and closing any ad that comes up, until `done` holds. Time spent on an
// ad does not count against `seconds`.
bool StepUntil(const std::function<bool()>& done, float seconds, float delta) {
    float until = Engine::Time::CurrentTime() + seconds;
    float onAds = 0;
    while (!done()) {
        if (Engine::Application::QuitRequested()) return false;
        if (AdAnswers::OnScreen()) {
            until += delta;
            onAds += delta;
            if (onAds > kMaxAdSeconds) return false;
        } else if (Engine::Time::CurrentTime() > until) {
            return false;
        }
        AdAnswers::Step(delta);
    }
    return true;
}

// A full-screen ad is up or on its way.
bool AdBusy() {
    if (AdAnswers::OnScreen()) return true;
    if (!Tavoro::AdManager::HasInstance()) return false;
    Tavoro::AdManager* ads = Tavoro::AdManager::Instance();
    return ads->IsShowingInterstitial || ads->IsShowingRewared;
}

template <typename Box>
bool Shown() {
    Box* box = Vantix::ScreenManager::GetScreen<Box>();
    return box && box->gameObject()->activeInHierarchy();
}

// The controller of the loaded play scene, classic or challenge.
PlayController* Current() {
    if (PlayController* classic = GameController::Instance()) return classic;
    return Manager::ChallengeController::Instance();
}

// Ready for a first touch: a fresh level past its opening in Prepare with nothing covering the
// draw field (an end-of-level screen still leaving covers it too).
bool Ready(int level) {
    if (AdBusy()) return false;
    if (Shown<Box::BlockBox>() || Shown<Box::EndgameBox>() || Shown<Box::EndChallengeBox>() ||
        Shown<Box::HomeBox>() || Box::RateBox::Shown())
        return false;
    PlayController* c = Current();
    if (!c || c->curLevel != level || c->gamePhase != GamePhase::Prepare) return false;
    if (c->fakeLoading && c->fakeLoading->activeSelf()) return false;
    Core::Level* l = c->currentLevel.Get();
    // Back from the home view the level grows into place before it is drawn.
    return l && l->OpeningEnded() && l->transform()->localScale().x == 1.0f &&
           l->edgeCountLeft == static_cast<int>(l->listEdges.size()) && l->edgeCountLeft > 0;
}

// Draws the path and lifts the finger once the field has ended the stroke.
// Ready, answering on the way what comes up over a fresh level: the rate prompt after the fifth
// level opens over whatever the next one brings, a skip's wipe included.
bool ReadyAnswering(int level, float delta) {
    if (Box::RateBox::Shown()) EndScreenAnswers::PressReady(delta);
    return Ready(level);
}

bool Draw(const std::vector<Vector2>& path, float delta) {
    PlayController* c = Current();
    Engine::Input::QueuePointer(kFinger, path.front(), Engine::PointerPhase::Down);
    Engine::FrameLoop::Step(delta);
    for (size_t i = 1; i < path.size(); ++i) {
        Engine::Input::QueuePointer(kFinger, path[i], Engine::PointerPhase::Move);
        if (i % kSamplesPerFrame == 0) Engine::FrameLoop::Step(delta);
        if (c->gamePhase != GamePhase::Playing) break;
    }
    Engine::FrameLoop::Step(delta);
    bool ended = StepUntil([c] { return c->gamePhase != GamePhase::Playing; }, 1.0f, delta);
    Engine::Input::QueuePointer(kFinger, path.back(), Engine::PointerPhase::Up);
    Engine::FrameLoop::Step(delta);
    return ended;
}

enum class Booster { None, Skip, Hint };

// Every few levels the player asks for a hint or a skip through a rewarded ad.
Booster BoosterFor(int attempt) {
    if (attempt % 7 == 4) return Booster::Skip;
    if (attempt % 5 == 2) return Booster::Hint;
    return Booster::None;
}

// Taps the booster's button and watches its ad to the end; false when no ad came (none ready).
bool UseBooster(Booster booster, float delta) {
    Engine::GameObject* button =
        Engine::GameObject::Find(booster == Booster::Skip ? "SkipButton" : "HintButton");
    if (!button || !EndScreenAnswers::PressIfReady(button->transform(), delta)) return false;
    if (!StepUntil(AdBusy, kAdOfferTimeout, delta)) return false;
    StepUntil([] { return !AdBusy(); }, kStrokeTimeout, delta);
    return true;
}

}  // namespace

int Autoplay::Run(int levels, float delta) {
    Engine::MainThread::BindToCurrentThread();
    Engine::Input::Install();
    // A fresh install opens on the tutorial: it is played first and its button leads on.
    StepUntil([] { return Current() || Manager::TutorialController::Instance(); }, kReadyTimeout, delta);
    if (Manager::TutorialController::Instance() && !TutorialAutoplay::Play(delta)) return 1;
    // The level index is read from the store when the scene's screens come up.
    auto started = [] {
        PlayController* c = Current();
        return c && !(c->fakeLoading && c->fakeLoading->activeSelf());
    };
    if (!StepUntil(started, kReadyTimeout, delta)) {
        std::printf("autoplay: no classic or challenge game in the scene\n");
        return 1;
    }
    // Back from the challenge, the classic scene opens on home: one press of Play.
    StepUntil([delta] { return !Shown<Box::HomeBox>() || EndScreenAnswers::PressReady(delta); },
              kReadyTimeout, delta);
    const char* kind = Manager::ChallengeController::Instance() ? "challenge level" : "level";
    int won = 0;
    for (int attempt = 0; won < levels && attempt < 2 * levels; ++attempt) {
        PlayController* c = Current();
        const int level = c ? c->curLevel : -1;
        if (!c || !StepUntil([level, delta] { return ReadyAnswering(level, delta); }, kReadyTimeout, delta)) {
            std::printf("autoplay: %s %d never became ready\n", kind, level + 1);
            break;
        }
        Booster booster = BoosterFor(attempt);
        if (booster != Booster::None && UseBooster(booster, delta)) {
            if (booster == Booster::Skip) {
                auto next = [level, delta] {
                    PlayController* now = Current();
                    return now && now->curLevel != level && ReadyAnswering(now->curLevel, delta);
                };
                if (!StepUntil(next, kStrokeTimeout, delta)) {
                    std::printf("autoplay: no next level after skipping %s %d\n", kind, level + 1);
                    break;
                }
                std::printf("autoplay: %s %d skipped through its ad\n", kind, level + 1);
                continue;
            }
            std::printf("autoplay: %s %d hinted through its ad\n", kind, level + 1);
            // The hint plays for a moment; the first touch ends it.
            StepUntil([] { return false; }, 1.0f, delta);
            if (!StepUntil([level] { return Ready(level); }, kReadyTimeout, delta)) {
                std::printf("autoplay: %s %d never became ready after its hint\n", kind, level + 1);
                break;
            }
        }
        c = Current();
        Core::Level* played = c->currentLevel.Get();
        Engine::Camera* camera = c->sceneCamera.Get();
        std::vector<Vector2> path =
            played && camera ? SolutionStroke::ScreenPath(*played, *camera) : std::vector<Vector2>{};
        if (!camera || path.empty()) {
            std::printf("autoplay: %s %d has no camera or no solution\n", kind, level + 1);
            break;
        }
        const std::string name = played->gameObject()->name;
        const float started = Engine::Time::CurrentTime();
        Draw(path, delta);
        const bool win = StepUntil(
            [c] { return c->gamePhase == GamePhase::Endgame || c->gameResult == OEnum::GameResult::Lose; },
            2.0f, delta);
        if (!win || c->gameResult != OEnum::GameResult::Win) {
            std::printf("autoplay: %s %d (%s) lost with %d edges left\n", kind, level + 1, name.c_str(),
                        played ? played->edgeCountLeft : -1);
            break;
        }
        ++won;
        std::printf("autoplay: %s %d (%s) won in %.2f s\n", kind, level + 1, name.c_str(),
                    Engine::Time::CurrentTime() - started);
        std::fflush(stdout);
        // After the win badge: the end-of-level screen, the chest (its double reward while an ad
        // is ready), the awards and any interstitial are answered until the next level is up.
        if (!StepUntil(
                [level, delta] {
                    if (Ready(level + 1)) return true;
                    if (!AdBusy()) EndScreenAnswers::PressReady(delta, true);
                    return false;
                },
                kStrokeTimeout, delta)) {
            std::printf("autoplay: no next level after %s %d\n", kind, level + 1);
            break;
        }
    }
    // Nothing is left on screen: an ad still up is watched and closed.
    StepUntil([] { return !AdBusy(); }, kStrokeTimeout, delta);
    if (AdAnswers::Closed() > 0) std::printf("autoplay: %d ads watched and closed\n", AdAnswers::Closed());
    std::printf("autoplay: %d of %d levels won\n", won, levels);
    return won == levels ? 0 : 1;
}

}  // namespace Ostrel::App
