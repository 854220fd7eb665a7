#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/messages/ThePostman.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/ReachLevelSO.h"
#include "screens/endlevel/EndLevelAds.h"
#include "screens/endlevel/EndLevelPlay.h"
#include "screens/layouts/EndLevelLayouts.h"
#include "tests/support/WorldFixture.h"

namespace Testing {

// What the end screens asked of the play side, with the classic controller's level step.
struct PlayCalls {
    int classicNext = 0;
    int classicPlay = 0;
    int challengeNext = 0;
    int challengePlay = 0;
    int resetBackground = 0;
    // Colours in the order they were sent, repeats included.
    std::vector<Engine::Color> sparkles;
};

// Counts the calls and carries out just the level steps. The record is shared because the object
// itself is given away in Install.
class RecordingPlay : public Ostrel::Box::EndLevelPlay {
public:
    explicit RecordingPlay(std::shared_ptr<PlayCalls> calls) : calls_(std::move(calls)) {}
    void ClassicNextLevel() override {
        ++calls_->classicNext;
        // Stepping the stored level matters to the caller: with level 4 stored, the screen reads 5
        // afterwards and can title its button with the level after the win.
        Ostrel::Manager::DataManager::Set_CurrentLevel(Ostrel::Manager::DataManager::Get_CurrentLevel() + 1);
    }
    void ClassicPlayNext() override { ++calls_->classicPlay; }
    void ChallengeNextLevel() override {
        ++calls_->challengeNext;
        Ostrel::Manager::DataManager::Set_ChallengeLevel(Ostrel::Manager::DataManager::Get_ChallengeLevel() +
                                                         1);
    }
    void ChallengePlayNext() override { ++calls_->challengePlay; }
    void SetColorDrawSparkle(Engine::Color c) override { calls_->sparkles.push_back(c); }
    void ResetBackground() override { ++calls_->resetBackground; }

private:
    std::shared_ptr<PlayCalls> calls_;
};

// Rewarded ads answer as scripted (no answer while `answer` is empty); every request is kept.
struct AdCalls {
    std::vector<std::string> rewarded;
    std::vector<std::string> interstitials;
    // Completed unless a test says otherwise. Skipped still runs the callback, with false; None
    // leaves it uncalled, like an ad that has not come back.
    enum class Answer { None, Completed, Skipped } answer = Answer::Completed;
};

class ScriptedAds : public Ostrel::Box::EndLevelAds {
public:
    explicit ScriptedAds(std::shared_ptr<AdCalls> calls) : calls_(std::move(calls)) {}
    void ShowInterstitial(const std::string& placement) override {
        calls_->interstitials.push_back(placement);
    }
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onReward) override {
        // The request is recorded before the answer, so it is kept even when no answer follows.
        // The callback runs inside this call, before ShowRewarded returns.
        calls_->rewarded.push_back(placement);
        if (calls_->answer != AdCalls::Answer::None) onReward(calls_->answer == AdCalls::Answer::Completed);
    }

private:
    std::shared_ptr<AdCalls> calls_;
};

// The end screens' templates over a small catalogue of eight pens and eight backgrounds and the
// reach tables [(0, 0), (5, 3), (12, 7)] for pens and [(0, 0), (5, 2), (9, 1)] for backgrounds.
class EndLevelFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Install();
    }

    // Again after a simulated restart, which resets the world.
    void Install() {
        // Fresh records, so counts start at zero again. A pointer copied from `play` or `ads`
        // before this call would go on showing the old ones.
        play = std::make_shared<PlayCalls>();
        ads = std::make_shared<AdCalls>();
        Ostrel::Box::EndLevelPlay::Set(std::make_unique<RecordingPlay>(play));
        Ostrel::Box::EndLevelAds::Set(std::make_unique<ScriptedAds>(ads));
        Ostrel::Box::EndLayout::RegisterEndLevelBoxes(data);
    }

    static Ostrel::Box::EndLayout::EndLevelData MakeData() {
        auto shop = std::make_shared<Ostrel::Data::ItemShopData>();
        for (int i = 0; i < 8; ++i) {
            Ostrel::OStruct::PenInShopStruct pen;
            // Item 0 is the chosen one and the other seven are unowned; backgrounds take the same
            // states.
            pen.defaultState =
                i == 0 ? Ostrel::OEnum::ItemShopState::Choosed : Ostrel::OEnum::ItemShopState::UnOwned;
            // Red rises from 0 to 0.7 with the index, which gives the eight pens distinct colours.
            pen.dotColor = Engine::Color(0.1f * i, 0.2f, 0.3f, 1);
            shop->pensInShop.push_back(pen);
            Ostrel::OStruct::BGInShopStruct bg;
            bg.defaultState = pen.defaultState;
            shop->bgsInShop.push_back(bg);
        }
        auto pencil = std::make_shared<Ostrel::Data::ReachLevelSO>();
        pencil->data = {{0, 0}, {5, 3}, {12, 7}};
        auto background = std::make_shared<Ostrel::Data::ReachLevelSO>();
        background->data = {{0, 0}, {5, 2}, {9, 1}};
        return {shop, pencil, background};
    }

    // A tap in the middle of an element, through the event system.
    static void Tap(Engine::Transform* t) {
        // Layouts are brought up to date first, or the corners could be those of an earlier
        // arrangement.
        Engine::Canvas::UpdateAllLayouts();
        Engine::Vector3 corners[4];
        static_cast<Engine::RectTransform*>(t)->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 50) and
        // (300, 150) give (200, 100).
        Engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        // Move, down and up at the same point make a click. As it goes through the event system,
        // an element lying on top can catch it, which the tests use to check the blocking layer.
        Engine::EventSystem::ProcessPointer(0, Engine::PointerPhase::Move, at);
        Engine::EventSystem::ProcessPointer(0, Engine::PointerPhase::Down, at);
        Engine::EventSystem::ProcessPointer(0, Engine::PointerPhase::Up, at);
    }

    // Built with the fixture object, before SetUp runs, so Install finds it ready and later calls
    // reuse it.
    Ostrel::Box::EndLayout::EndLevelData data = MakeData();
    std::shared_ptr<PlayCalls> play;
    std::shared_ptr<AdCalls> ads;
};

}  // namespace Testing
