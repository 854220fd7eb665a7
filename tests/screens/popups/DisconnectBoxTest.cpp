#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/ui/Label.h"
#include "framework/data/Timer.h"
#include "screens/popups/DisconnectBox.h"
#include "services/connectivity/InternetChecker.h"
#include "tests/screens/popups/PopupFixture.h"

namespace {

using Engine::Application;
using Engine::NetworkMode;
using Ostrel::Box::DisconnectBox;

class DisconnectBoxTest : public Testing::PopupFixture {
protected:
    void TearDown() override {
        Application::SetNetworkMode(NetworkMode::Auto);
        PopupFixture::TearDown();
    }
    InternetChecker* PlaceWatcher() {
        auto* watcher = Engine::GameObject::Create("InternetChecker")->AddComponent<InternetChecker>();
        Frames(1);
        return watcher;
    }
    static DisconnectBox* Up() { return Engine::World::Get().FindObjectOfType<DisconnectBox>(); }
    static bool WatcherRunning() { return InternetChecker::Instance()->timer->Running(); }
    // Steps until `done` holds, at most `limit` seconds; the time it took, or -1.
    template <typename F>
    float Until(F done, float limit) {
        const float start = Now();
        while (!done() && Now() - start < limit) Frames(1);
        return done() ? Now() - start : -1;
    }
};

// The watcher finds the network gone within 5 s and the screen stays through any number of its
// 60 s cycles while the watcher waits; back online, the screen closes within about a second, and
// the watcher's next look comes 5 s after it has gone.
TEST_F(DisconnectBoxTest, Offline_TheScreenStaysOverItsCyclesAndClosesSoonAfterTheNetworkIsBack) {
    Application::SetNetworkMode(NetworkMode::Offline);
    PlaceWatcher();
    const float opened = Until([] { return Up() != nullptr; }, 6);
    ASSERT_GT(opened, 0);
    EXPECT_LE(opened, 5.0f + 2 * kDelta);
    DisconnectBox* box = Up();
    EXPECT_FALSE(WatcherRunning());

    Seconds(3 * DisconnectBox::DURATION + 5);
    EXPECT_EQ(Up(), box);
    EXPECT_EQ(Engine::World::Get().FindObjectsOfType<DisconnectBox>().size(), 1u);
    EXPECT_EQ(box->messageText->text(), "No Internet !");
    EXPECT_TRUE(box->timer->Running());
    EXPECT_FALSE(WatcherRunning());

    Application::SetNetworkMode(NetworkMode::Online);
    const float closed = Until([] { return Up() == nullptr; }, 3);
    ASSERT_GT(closed, 0);
    EXPECT_LE(closed, 1.0f + 0.15f + 3 * kDelta);
    EXPECT_EQ(box->messageText->text(), "Connection Successful !");
    EXPECT_TRUE(WatcherRunning());

    Application::SetNetworkMode(NetworkMode::Offline);
    const float again = Until([] { return Up() != nullptr; }, 6);
    EXPECT_NEAR(again, 5.0f, 2 * kDelta);
}

// Reconnect shows "Reconneting", then "Reconnecting" with 1, 2, 3 and 0 dots in turn, a step
// each 0.4 s, and checks the network once 2.5 s have passed.
TEST_F(DisconnectBoxTest, Reconnect_StepsTheLabelThenChecksAtTwoAndAHalfSeconds) {
    Application::SetNetworkMode(NetworkMode::Offline);
    for (bool backOnline : {false, true}) {
        SCOPED_TRACE(backOnline);
        DisconnectBox* box = Vantix::Features::FeatureBox<DisconnectBox>::Create();
        Frames(1);
        const float pressed = Now();
        box->Reconnect();
        EXPECT_EQ(box->loadingText->text(), "Reconneting");
        EXPECT_TRUE(box->loadingGO->activeSelf());
        EXPECT_TRUE(box->block->activeSelf());
        EXPECT_FALSE(box->timer->Running());
        if (backOnline) Application::SetNetworkMode(NetworkMode::Online);
        std::vector<std::pair<float, std::string>> steps;
        while (box->block->activeSelf() && Now() - pressed < 3) {
            Frames(1);
            if (box->loadingText->text() != (steps.empty() ? "Reconneting" : steps.back().second))
                steps.emplace_back(Now() - pressed, box->loadingText->text());
        }
        const float checked = Now() - pressed;
        const std::vector<std::string> labels{"Reconnecting.", "Reconnecting..", "Reconnecting...",
                                              "Reconnecting",  "Reconnecting.",  "Reconnecting.."};
        ASSERT_EQ(steps.size(), labels.size());
        // A step comes once more than 0.4 s has gathered, and the rest of that frame is dropped.
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].second, labels[i]);
            const float since = steps[i].first - (i == 0 ? 0 : steps[i - 1].first);
            EXPECT_GE(since, 0.4f - kDelta / 2);
            EXPECT_LE(since, 0.4f + 2 * kDelta);
        }
        EXPECT_NEAR(checked, 2.5f, 2 * kDelta);
        EXPECT_TRUE(box->messageGO->activeSelf());
        EXPECT_FALSE(box->loadingGO->activeSelf());
        if (backOnline) {
            EXPECT_EQ(box->messageText->text(), "Connection Successful !");
            EXPECT_NE(Until([] { return Up() == nullptr; }, 1), -1);
        } else {
            EXPECT_EQ(box->messageText->text(), "No Internet !");
            EXPECT_TRUE(box->timer->Running());
            box->Close();
            Frames(1);
        }
    }
}

// A screen gone before its close animation ended no longer leaves the watcher paused for the
// rest of the run, whether its scene is unloaded under it or it is destroyed on its own.
TEST_F(DisconnectBoxTest, GoneWhileUp_TheWatcherRunsAgain) {
    Application::SetNetworkMode(NetworkMode::Offline);
    PlaceWatcher();
    for (bool withItsScene : {true, false}) {
        SCOPED_TRACE(withItsScene);
        Engine::Scene* game = nullptr;
        if (withItsScene) {
            game = Engine::World::Get().CreateScene("Game", 3);
            game->isLoaded = true;
            Engine::World::SceneContext into(game);
            ASSERT_NE(Vantix::Features::FeatureBox<DisconnectBox>::Create(), nullptr);
        } else {
            ASSERT_GT(Until([] { return Up() != nullptr; }, 6), 0);
        }
        Frames(1);
        ASSERT_NE(Up(), nullptr);
        EXPECT_FALSE(WatcherRunning());
        if (withItsScene)
            Engine::World::Get().DestroyScene(game);
        else
            Engine::Object::Destroy(Up()->gameObject());
        Frames(1);
        EXPECT_EQ(Up(), nullptr);
        EXPECT_TRUE(WatcherRunning());
        EXPECT_NEAR(Until([] { return Up() != nullptr; }, 6), 5.0f, 2 * kDelta);
        Engine::Object::Destroy(Up()->gameObject());
        Frames(1);
    }
}

}  // namespace
