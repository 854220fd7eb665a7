#include <gtest/gtest.h>

#include <string>

#include "app/EndScreenAnswers.h"
#include "engine/backend/Input.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/buttons/SimpleButtonWithIcon.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/DataManager.h"
#include "screens/play/GameplayBox.h"
#include "screens/popups/DisconnectBox.h"
#include "screens/popups/RateBox.h"
#include "screens/popups/SettingBox.h"
#include "sdk/core/Timing.h"
#include "sdk/mediation/LocalMediationSdk.h"
#include "tests/support/PlaySceneFixture.h"

namespace {

using Engine::Vector2;
using Ostrel::Box::RateBox;
using Ostrel::Manager::DataManager;

class PopupScenarioTest : public Testing::PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        Engine::Sprite::SetDecodeOnLoad(true);
        Sdk::Timing::SetScale(0.05);
    }
    // Lets the ad stand-ins finish loading, so an interstitial asked for can be shown.
    void LetAdsLoad() {
        for (int i = 0; i < 3; ++i) {
            Sdk::Registry::WaitIdle(std::chrono::milliseconds(500));
            Frames(1);
        }
    }
    static Engine::Transform* Part(Engine::Component* box, const char* path) {
        return box ? box->transform()->Find(path) : nullptr;
    }
    void Shot(const std::string& name) {
        for (int height : {960, 1170}) {
            Engine::OffscreenRenderer off(540, height);
            ASSERT_TRUE(off.ok());
            off.RenderWorld();
            off.SavePng(::testing::TempDir() + name + "-540x" + std::to_string(height) + ".png");
        }
    }
    // Plays five classic levels and presses Next on the fifth's end screen: the prompt's step.
    RateBox* PlayUpToThePrompt() {
        LoadScene<Ostrel::Manager::GameController>(3);
        EXPECT_TRUE(PlayEveryLevel(5, [] { return true; }).empty());
        RunUntil(
            [&] {
                if (RateBox::Shown()) return true;
                Ostrel::App::EndScreenAnswers::PressReady(kFrame);
                return RateBox::Shown() != nullptr;
            },
            8.0f);
        return RateBox::Shown();
    }
    int Interstitials(const char* placement) {
        int n = 0;
        for (const auto& e : Sdk::Registry::LocalMediationSdk().journal().Entries("ShowInterstitial"))
            n += e.args.size() > 1 && e.args[1] == placement ? 1 : 0;
        return n;
    }
};

// Five levels through the draw field, the prompt after the fifth, three stars, a few words and
// submit, all through the pointer: the prompt is answered for good and the next level's Next
// asks for an interstitial.
TEST_F(PopupScenarioTest, FiveLevels_ThePromptAnsweredWithThreeStarsLetsInterstitialsPlay) {
    RateBox* rate = PlayUpToThePrompt();
    ASSERT_NE(rate, nullptr);
    EXPECT_FALSE(DataManager::CanShowInter());
    EXPECT_EQ(Interstitials("NextLevel"), 0);
    Frames(30);
    Shot("rate-prompt");

    ASSERT_TRUE(Tap(Part(rate, "Card/StarsArea/StarRow/Star3")));
    ASSERT_TRUE(Tap(Part(rate, "Card/Feedback/InputField")));
    Engine::Input::QueueText("More levels with curves, please");
    Frames(30);
    EXPECT_EQ(rate->inputField->text(), "More levels with curves, please");
    Shot("rate-feedback");
    ASSERT_TRUE(Tap(Part(rate, "Card/Feedback/SubmitButton")));
    RunUntil([] { return RateBox::Shown() == nullptr; }, 1.0f);
    EXPECT_EQ(RateBox::Shown(), nullptr);
    EXPECT_TRUE(DataManager::CanShowInter());

    // The sixth level, and its Next: the prompt stays away and the interstitial is asked for.
    ASSERT_GT(RunUntil(
                  [&] {
                      return c->curLevel == 5 && c->gamePhase == Ostrel::OEnum::GamePhase::Prepare &&
                             !Blocked();
                  },
                  4.0f),
              0);
    std::vector<Vector2> path = Path();
    Draw(path);
    Lift(path.back());
    LetAdsLoad();
    RunUntil(
        [&] {
            Ostrel::App::EndScreenAnswers::PressReady(kFrame);
            return Interstitials("NextLevel") > 0;
        },
        8.0f);
    EXPECT_GE(Interstitials("NextLevel"), 1);
    EXPECT_EQ(RateBox::Shown(), nullptr);
}

// The close button answers the prompt too, asking for the interstitial after the rate.
TEST_F(PopupScenarioTest, ThePromptsCloseAsksForTheAfterRateInterstitial) {
    RateBox* rate = PlayUpToThePrompt();
    ASSERT_NE(rate, nullptr);
    LetAdsLoad();
    ASSERT_TRUE(Tap(Part(rate, "Card/CloseButton")));
    EXPECT_EQ(RateBox::Shown(), nullptr);
    EXPECT_TRUE(DataManager::CanShowInter());
    EXPECT_EQ(Interstitials("AfterRate"), 1);
}

// The play screen's settings button opens the settings over the level; the disconnect screen
// covers everything once the network is gone.
TEST_F(PopupScenarioTest, SettingsFromThePlayScreenAndTheDisconnectScreen) {
    LoadScene<Ostrel::Manager::GameController>(3);
    auto* hud = Vantix::ScreenManager::GetScreen<Ostrel::Box::GameplayBox>();
    ASSERT_NE(hud, nullptr);
    RunUntil([&] { return c->gamePhase == Ostrel::OEnum::GamePhase::Prepare && !Blocked(); }, 3.0f);
    ASSERT_TRUE(Tap(hud->settingButton->transform()));
    auto* settings = Vantix::ScreenManager::GetScreen<Ostrel::Box::SettingBox>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->gameObject()->activeSelf());
    EXPECT_EQ(settings->version->text(), "v" + Engine::Application::Version());
    Frames(40);
    Shot("settings");
    settings->Close();

    auto* disconnect = Vantix::Features::FeatureBox<Ostrel::Box::DisconnectBox>::Create();
    ASSERT_NE(disconnect, nullptr);
    Frames(40);
    Shot("disconnect");
}

}  // namespace
