#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/EndScreenAnswers.h"
#include "app/SceneTable.h"
#include "app/SolutionStroke.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/boxes/ScreenManager.h"
#include "gameplay/controllers/PlayController.h"
#include "gameplay/level/Level.h"
#include "screens/play/BlockBox.h"
#include "sdk/Registry.h"
#include "services/analytics/ITrackingObject.h"
#include "services/analytics/TrackingManager.h"
#include "tests/support/ScreenProbe.h"
#include "tests/support/WorldFixture.h"

namespace Testing {

// The analytics events the game sent, in order.
struct EventLog final : Tavoro::ITrackingObject {
    std::vector<std::pair<std::string, std::vector<Tavoro::MParameter>>> events;

    void AnalyticsEventWithParameter(const std::string& name,
                                     const std::vector<Tavoro::MParameter>& p) override {
        events.emplace_back(name, p);
    }
    int Count(const std::string& name) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](auto& e) { return e.first == name; }));
    }
    const std::vector<Tavoro::MParameter>& Last(const std::string& name) const {
        static const std::vector<Tavoro::MParameter> none;
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->first == name) return it->second;
        return none;
    }
    void AnalyticsLevelUp(int) override {}
    void AnalyticsCompleteTutorial() override {}
    void AnalyticsAds(Tavoro::AdUnitType, Tavoro::AdEventType, const std::string&, const std::string&,
                      const std::string&) override {}
    void AnalyticsEvent(const std::string&, const std::string&) override {}
    void AnalyticsInitIronSourceSDK(const std::string&) override {}
    void AnalyticsEarnVirtual(int, int) override {}
    void AnalyticsSpendVirtual(int, int) override {}
    void AnalyticsEarnVirtual(const std::string&, int) override {}
    void AnalyticsSpendVirtual(const std::string&, int) override {}
    void AnalyticsReceiveFreeGift(bool) override {}
    void SetUserID(const std::string&) override {}
    void AnalyticsAdRevenue(Tavoro::EMediationType, const std::string&, const std::string&,
                            const std::string&, const std::string&, double, const std::string&) override {}
};

// A play scene as the game loads it, played through the input queue with the mouse pointer.
class PlaySceneFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::PlayerPrefs::DeleteAll();
        Engine::Audio::Recorder()->Clear();
        Tavoro::TrackingManager::Init(false, false, true);
        Tavoro::TrackingManager::SetFirebaseObject(&log);
    }
    void TearDown() override {
        Sdk::Registry::Shutdown();
        WorldFixture::TearDown();
    }

    // Loads the scene and runs its start until its first level takes presses; returns the
    // scene's controller.
    template <typename Controller>
    Controller* LoadScene(int buildIndex) {
        Ostrel::App::SceneTable::Register();
        Engine::SceneManager::LoadScene(buildIndex);
        Seconds(0.3f);
        Controller* controller = Controller::Instance();
        c = controller;
        if (c) RunUntil([&] { return !level() || level()->OpeningEnded(); }, 1.0f);
        return controller;
    }

    Ostrel::Core::Level* level() const { return c->currentLevel.Get(); }
    std::vector<Engine::Vector2> Path() const {
        return Ostrel::App::SolutionStroke::ScreenPath(*level(), *c->sceneCamera);
    }
    static bool Blocked() {
        auto* block = Vantix::ScreenManager::GetScreen<Ostrel::Box::BlockBox>();
        return block && block->gameObject()->activeInHierarchy();
    }
    static float Now() { return Engine::Time::CurrentTime(); }
    static std::vector<float> SfxTimes(const char* clip) {
        std::vector<float> times;
        for (const auto& e : Engine::Audio::Recorder()->Find(Engine::NullAudioMixer::Kind::PlayOneShot, clip))
            times.push_back(e.time);
        return times;
    }

    // Draws the first `count` positions of the stroke (all by default), three to a frame, and
    // returns the time the field ended the stroke (the start of Delay), or -1.
    float Draw(std::vector<Engine::Vector2> path, size_t count = SIZE_MAX) {
        count = std::min(count, path.size());
        Engine::Input::QueuePointer(0, path[0], Engine::PointerPhase::Down);
        Frames(1);
        float ended = -1;
        for (size_t i = 1; i < count && ended < 0; ++i) {
            Engine::Input::QueuePointer(0, path[i], Engine::PointerPhase::Move);
            if (i % 3 == 0 || i + 1 == count) {
                Frames(1);
                if (c->gamePhase == Ostrel::OEnum::GamePhase::Delay) ended = Now();
            }
        }
        return ended;
    }
    // The centre of `t` when nothing covers it, as a player would find the button.
    static bool Reachable(Engine::Transform* t, Engine::Vector2& at) { return Testing::Reachable(t, at); }
    // Taps `t` through the input queue once it can be reached; false when it never could be.
    bool Tap(Engine::Transform* t, float within = 2.0f) {
        Engine::Vector2 at;
        if (RunUntil([&] { return Reachable(t, at); }, within) < 0) return false;
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Down);
        Frames(1);
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Up);
        Frames(1);
        return true;
    }
    void Lift(Engine::Vector2 at) {
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Up);
        Frames(1);
    }
    template <typename F>
    float RunUntil(F done, float limit) {
        const float until = Now() + limit;
        while (!done() && Now() < until) Frames(1);
        return done() ? Now() : -1;
    }

    // Plays levels 0 to count - 1 by their solutions, answering the end screens; `ready` adds what
    // must hold before the first touch. Returns the names of the levels lost (each skipped over).
    template <typename Ready>
    std::vector<std::string> PlayEveryLevel(int count, Ready ready) {
        std::vector<std::string> lost;
        for (int i = 0; i < count; ++i) {
            const bool up = RunUntil(
                                [&] {
                                    Ostrel::App::EndScreenAnswers::PressReady(kFrame);
                                    return c->curLevel == i &&
                                           c->gamePhase == Ostrel::OEnum::GamePhase::Prepare && !Blocked() &&
                                           level() && level()->OpeningEnded() && ready();
                                },
                                // A special level's reveal (1.9 s) may come before a chest.
                                12.0f) > 0;
            if (!up) {
                lost.push_back("level " + std::to_string(i + 1) + " never came up");
                break;
            }
            std::vector<Engine::Vector2> path = Path();
            Draw(path);
            Lift(path.back());
            RunUntil([&] { return c->gamePhase == Ostrel::OEnum::GamePhase::Endgame; }, 1.0f);
            if (c->gameResult != Ostrel::OEnum::GameResult::Win) {
                lost.push_back(level()->gameObject()->name);
                c->NextLevel();
                c->WinHandle();
            }
        }
        return lost;
    }

    EventLog log;
    Ostrel::Manager::PlayController* c = nullptr;
    static constexpr float kFrame = 1.0f / 90.0f;
};

}  // namespace Testing
