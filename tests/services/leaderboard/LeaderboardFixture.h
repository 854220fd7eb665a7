#pragma once

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/UIManager.h"
#include "framework/popups/layouts/PopupLayouts.h"
#include "sdk/Registry.h"
#include "sdk/core/ServiceClock.h"
#include "sdk/online/LocalOnlineServices.h"
#include "sdk/signin/LocalGameServicesSignIn.h"
#include "services/leaderboard/LeaderboardMgr.h"
#include "services/leaderboard/layouts/LeaderboardLayouts.h"
#include "template/records/config/GameConst.h"
#include "tests/sdk/SdkFixture.h"
#include "tests/support/ScreenProbe.h"

namespace Testing {

// The leaderboard on the frame clock: the stand-ins' delays and the manager's dates move with
// the frames the test steps, at their real lengths.
class LeaderboardFixture : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        Engine::PlayerPrefs::DeleteAll();
        Sdk::ServiceClock::UseFrameTime();
        Engine::Clock::FollowFrameTime();
        Sdk::Registry::Configure(Sdk::Settings{});
    }

    static Sdk::Online::LocalOnlineServices& Online() { return Sdk::Registry::LocalOnlineServices(); }
    static Sdk::SignIn::LocalGameServicesSignIn& GameServices() {
        return Sdk::Registry::LocalGameServicesSignIn();
    }
    static int Calls(const char* call) { return Online().journal().Count(call); }
    // The manager, made and given the time to initialise and sign in (and post its starting 0s).
    LeaderboardMgr* SignedIn() {
        LeaderboardMgr* mgr = LeaderboardMgr::Instance();
        Seconds(1.5f);
        EXPECT_TRUE(mgr->IsSignedIn);
        return mgr;
    }
    static nlohmann::ordered_json Stored() {
        if (!Engine::PlayerPrefs::HasKey(GameConst::LEADERBOARD_DATA)) return nullptr;
        return nlohmann::ordered_json::parse(Engine::PlayerPrefs::GetString(GameConst::LEADERBOARD_DATA));
    }

    // The popups on a scene of their own, shown through the stack and tapped through the input queue.
    void PopupScene() {
        Engine::Sprite::SetDecodeOnLoad(true);
        PopupLayouts::Register();
        LeaderboardLayouts::Register();
        GameConst::InstallPopupNames();
        Engine::SceneManager::RegisterScene(7, "PopupScene", [] {});
        Engine::SceneManager::LoadScene(7);
        Frames(1);
        auto* cam = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        Engine::Instantiate(Engine::Resources::FindTemplate(PopupLayouts::TOAST));
        Frames(1);
    }
    template <typename T>
    T* Shown() {
        return UIManager::Instance()->GetScreen<T>();
    }
    bool Tap(Engine::Transform* t) {
        Engine::Vector2 at;
        if (!Testing::Reachable(t, at)) return false;
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Down);
        Frames(1);
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Up);
        Frames(1);
        return true;
    }
};

}  // namespace Testing
