#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/device/UrlOpener.h"
#include "sdk/update/LocalAppUpdateManager.h"
#include "services/store/InAppUpdateObject.h"
#include "services/store/InAppUpdatePopup.h"
#include "services/store/WebGet.h"
#include "services/store/layouts/InAppUpdateLayout.h"
#include "template/records/config/GameConst.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using namespace Sdk::Update;

class InAppUpdateObjectTest : public Testing::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // The lobby is not built yet: an empty scene under its name stands in for it.
        Engine::SceneManager::RegisterScene(static_cast<int>(GameConst::SceneID::LOBBY),
                                            GameConst::Scene::LOBBY, [] {});
        Engine::SceneManager::RegisterScene(9, "UpdateScene", [] {});
        Engine::SceneManager::LoadScene(9);
        Frames(1);
    }

    static LocalAppUpdateManager& Service() { return Sdk::Registry::LocalAppUpdateManager(); }
    static std::string ActiveScene() {
        Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
        return scene ? scene->name : std::string();
    }
    // Placed in the scene and started, as a scene would carry it.
    InAppUpdateObject* Place() {
        auto* o = Engine::GameObject::Create("InAppUpdateObject")->AddComponent<InAppUpdateObject>();
        Frames(1);
        return o;
    }
    bool LobbyLoads() {
        return PumpUntil([] { return ActiveScene() == GameConst::Scene::LOBBY; });
    }
};

struct CheckCase {
    const char* name;
    std::optional<AppUpdateInfo> info;  // none: the store answers with an error
    bool immediate;
    const char* line;
};

// An urgent update (priority 5, or a version code that is a multiple of 10) blocks the game on
// the store's immediate update; every other answer, a failed check included, goes on to the lobby.
TEST_F(InAppUpdateObjectTest, Check_UrgentUpdatesStartTheImmediateUpdateAndEverythingElseLoadsTheLobby) {
    const std::vector<CheckCase> cases{
        {"priority 5", AppUpdateInfo{UpdateAvailability::UpdateAvailable, 5, 1234}, true,
         "InAppUpdateObject CheckForUpdate UpdateAvailable, priority = 5, appVersion = 1234 "},
        {"code 1230", AppUpdateInfo{UpdateAvailability::UpdateAvailable, 0, 1230}, true,
         "InAppUpdateObject CheckForUpdate UpdateAvailable, priority = 0, appVersion = 1230 "},
        {"priority 4", AppUpdateInfo{UpdateAvailability::UpdateAvailable, 4, 1234}, false,
         "InAppUpdateObject CheckForUpdate UpdateAvailable, priority = 4, appVersion = 1234 "},
        {"no update", AppUpdateInfo{UpdateAvailability::UpdateNotAvailable, 5, 1230}, false,
         "InAppUpdateObject CheckForUpdate UpdateAvailability False"},
        {"failed check", std::nullopt, false,
         "InAppUpdateObject CheckForUpdate appUpdateInfoOperation Error ErrorApiNotAvailable"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        if (c.info)
            Service().ScriptInfo(*c.info);
        else
            Service().ScriptInfoError(AppUpdateErrorCode::ErrorApiNotAvailable);
        Place();
        if (c.immediate) {
            ASSERT_TRUE(PumpUntil([] { return Service().journal().Count("OnUpdateComplete") == 1; }));
            Settle();
            EXPECT_EQ(ActiveScene(), "UpdateScene");
            EXPECT_EQ(Service().journal().Last("StartUpdate")->args,
                      (std::vector<std::string>{"Immediate", std::to_string(c.info->availableVersionCode),
                                                "KeepAssetPacks"}));
            EXPECT_EQ(log.Count("InAppUpdateObject startUpdateRequest Pending NoError 0"), 1);
            EXPECT_EQ(log.Count("InAppUpdateObject NextScene"), 0);
        } else {
            ASSERT_TRUE(LobbyLoads());
            EXPECT_EQ(Service().journal().Count("StartUpdate"), 0);
            EXPECT_EQ(log.Count("InAppUpdateObject NextScene"), 1);
        }
        EXPECT_EQ(log.Count(c.line), 1);
        EXPECT_EQ(Service().journal().Count("GetAppUpdateInfo"), 1);

        Sdk::Registry::Shutdown();
        Engine::SceneManager::LoadScene(9);
        Frames(2);
    }
}

// The store's failed immediate update asks again; the second check finds no update and goes on.
TEST_F(InAppUpdateObjectTest, FailedImmediateUpdate_ChecksAgain) {
    Engine::LogCapture log;
    Service().ScriptInfo({UpdateAvailability::UpdateAvailable, 5, 1234});
    Service().ScriptUpdate({AppUpdateStatus::Failed, AppUpdateErrorCode::ErrorUnknown});
    Place();
    ASSERT_TRUE(LobbyLoads());
    EXPECT_EQ(Service().journal().Count("GetAppUpdateInfo"), 2);
    EXPECT_EQ(Service().journal().Count("StartUpdate"), 1);
    EXPECT_EQ(log.Count("InAppUpdateObject CheckForUpdate"), 4);  // two checks, each with its outcome line
    EXPECT_EQ(log.Count("InAppUpdateObject CheckForUpdate UpdateAvailability False"), 1);
}

TEST_F(InAppUpdateObjectTest, VersionCodeFromName_TwoDigitsPerPart) {
    const std::vector<std::pair<std::string, std::int64_t>> cases{
        {"1.10", 110}, {"2.0", 200}, {"1.2.3", 10203}, {"7", 7}, {"1.x", 100}, {"", 0}};
    for (const auto& [name, code] : cases)
        EXPECT_EQ(InAppUpdateObject::GetVersionCodeFromName(name), code) << name;
}

TEST_F(InAppUpdateObjectTest, ParseVersion_TheFirstResultsVersionOrNothing) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"resultCount":2,"results":[{"version":"2.0"},{"version":"3.0"}]})", "2.0"},
        {R"({"results":[]})", ""},
        {R"({"results":[{"version":20}]})", ""},
        {"not json", ""},
    };
    for (const auto& [text, version] : cases)
        EXPECT_EQ(InAppUpdateObject::ParseVersion(text), version) << text;
}

// Only a newer store version that ends in ".0" brings up the prompt, whose button opens its store
// address; any other answer goes on to the lobby.
TEST_F(InAppUpdateObjectTest, StorePage_ANewerMajorVersionShowsThePromptAndOthersLoadTheLobby) {
    Tavoro::StoreLayouts::RegisterInAppUpdatePopup();
    Service().SetCheckDelayMs(60000);  // the placed object's own check stays out of the way
    InAppUpdateObject* o = Place();
    o->SolveAppSoreInfo(R"({"results":[{"version":"99.0"}]})");
    Frames(1);
    InAppUpdatePopup* prompt = Engine::World::Get().FindObjectOfType<InAppUpdatePopup>();
    ASSERT_NE(prompt, nullptr);
    prompt->OnClickUpdate();
    EXPECT_EQ(Engine::UrlOpener::Opened(), std::vector<std::string>{prompt->IOS_APP_URL});

    for (const char* version : {"99.1", "0.0"}) {
        Engine::LogCapture log;
        o->SolveAppSoreInfo(std::string(R"({"results":[{"version":")") + version + "\"}]}");
        EXPECT_EQ(log.Count("InAppUpdateObject NextScene"), 1) << version;
        EXPECT_EQ(log.Count("ShowUpdateDialog"), 0) << version;
    }
}

// Without an HTTP client the lookup ends with the connection error line; a client's protocol
// error and its answer take their own paths.
TEST_F(InAppUpdateObjectTest, GetRequest_ErrorLinesNameThePageAndSuccessSolvesTheAnswer) {
    Service().SetCheckDelayMs(60000);
    InAppUpdateObject* o = Place();
    const std::string uri = "https://store.example/lookup/details";
    {
        Engine::LogCapture log;
        o->StartCoroutine(InAppUpdateObject::GetRequest(o, uri));
        Frames(2);
        EXPECT_EQ(log.Count("InAppUpdateObject GetRequest " + uri), 1);
        EXPECT_EQ(log.Count(std::string("details: Error: ") + WebGet::kNoClient), 1);
    }
    WebGet::Install([](const std::string&, WebGet::Done done) {
        done({WebGet::Response::Result::ProtocolError, "", "404 Not Found"});
    });
    {
        Engine::LogCapture log;
        o->StartCoroutine(InAppUpdateObject::GetRequest(o, uri));
        Frames(2);
        EXPECT_EQ(log.Count("details: HTTP Error: 404 Not Found"), 1);
        EXPECT_EQ(log.Count("GetRequest Success"), 0);
    }
    WebGet::Install([](const std::string&, WebGet::Done done) {
        std::thread([done] {
            done({WebGet::Response::Result::Success, R"({"results":[{"version":"0.1"}]})", ""});
        }).detach();
    });
    Engine::LogCapture log;
    o->StartCoroutine(InAppUpdateObject::GetRequest(o, uri));
    ASSERT_TRUE(LobbyLoads());
    EXPECT_EQ(log.Count("GetRequest Success"), 1);
}

}  // namespace
