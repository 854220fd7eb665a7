/*
 * Drives the country look-up that ProfileMgr starts, with scripted web answers, and checks the
 * player record, the stored preferences, the log and the number of requests. A valid two-letter
 * code ends up in lower case in the record and the preferences; the failures tested leave the
 * default "us" and store nothing. A country found earlier suppresses the request. The route and
 * the network mode must be in place before RunLookup, since creating the manager starts the
 * look-up.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/Registry.h"
#include "sdk/web/LocalWebClient.h"
#include "services/store/WebGet.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/ProfileMgr.h"
#include "template/records/stored/UserDataMgr.h"
#include "template/scenes/TemplatePopups.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using Sdk::Web::LocalWebClient;
using Sdk::Web::Result;

// The profile's country look-up against scripted routes of the web stand-in, reached the way a
// run reaches it: the service layer's web seam with the stand-in installed.
class CountryLookupTest : public Testing::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        Prepare();
    }
    // The network mode is put back before the base teardown, so an offline case does not carry
    // over into later tests.
    void TearDown() override {
        Engine::Application::SetNetworkMode(Engine::NetworkMode::Auto);
        SdkFixture::TearDown();
    }
    // Kept apart from SetUp because the table test resets the world for every case and has to
    // repeat these steps.
    void Prepare() {
        Engine::Application::SetNetworkMode(Engine::NetworkMode::Online);
        TemplatePopups::Register();
        WebGet::Install(WebGet::LocalClient());
    }
    static LocalWebClient& Web() { return Sdk::Registry::LocalWebClient(); }
    static const UserData& Player() { return UserDataMgr::Instance()->GetUserData(); }
    // Starts the manager and waits until the look-up has had its answer.
    void RunLookup() {
        // Creating the manager is enough to begin the look-up; no further call is made here.
        ProfileMgr::Instance();
        Frames(2);
        Settle();
        Frames(2);
    }
};

TEST_F(CountryLookupTest, Answers_OnlyATwoLetterCodeIsStoredLowerCase) {
    // The address is copied out before the loop, whose first world reset ends the use of this
    // manager.
    const std::string url = ProfileMgr::Instance()->IP_REQUEST_URL;
    ASSERT_FALSE(url.empty());
    struct Case {
        const char* name;
        LocalWebClient::Route route;
        bool offline;
        const char* country;  // what the record holds afterwards
        const char* logLine;  // one line naming what happened; empty: none
    };
    // A protocol error is not reported as a failed download: its empty body goes on to the parser
    // and is logged as no XML document. "../x" and "GBR" parse well but fail the check for two
    // letters.
    const std::vector<Case> cases{
        {"success", {400, Result::Success, LocalWebClient::ClientConfigDocument("GB"), ""}, false, "gb", ""},
        {"connection error",
         {300, Result::ConnectionError, "", "Request timeout"},
         false,
         "us",
         "Error downloading XML: Request timeout"},
        {"offline",
         {400, Result::Success, LocalWebClient::ClientConfigDocument("GB"), ""},
         true,
         "us",
         "Error downloading XML: Cannot connect to destination host"},
        {"no client",
         {400, Result::Success, "<settings><server-config threadcount=\"4\"/></settings>", ""},
         false,
         "us",
         "no \"client\" with a \"country\""},
        {"client without country",
         {400, Result::Success, "<settings><client ip=\"1.2.3.4\"/></settings>", ""},
         false,
         "us",
         "no \"client\" with a \"country\""},
        {"no XML", {400, Result::Success, "country=GB", ""}, false, "us", "is no XML document"},
        {"a path for a code",
         {400, Result::Success, LocalWebClient::ClientConfigDocument("../x"), ""},
         false,
         "us",
         "is no country code"},
        {"three letters",
         {400, Result::Success, LocalWebClient::ClientConfigDocument("GBR"), ""},
         false,
         "us",
         "is no country code"},
        {"protocol error page",
         {400, Result::ProtocolError, "", "HTTP/1.1 404 Not Found"},
         false,
         "us",
         "is no XML document"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new manager and a new player, or the "gb" found by the first case
        // would stop the later requests. The thread binding, time scale and web seam are then set
        // up again for the new world.
        Engine::World::Reset();
        Engine::MainThread::BindToCurrentThread();
        Sdk::Timing::SetScale(0.05);
        Prepare();
        // This comes after Prepare, which switches the network mode to online.
        if (c.offline) Engine::Application::SetNetworkMode(Engine::NetworkMode::Offline);
        Web().SetRoute(url, c.route);
        Engine::LogCapture log;
        RunLookup();
        // One request is counted in every case, offline and failed ones included, so a failure is
        // not retried within the wait.
        EXPECT_EQ(Web().journal().Count("Get"), 1);
        EXPECT_EQ(Player().Country, c.country);
        // In this table "us" stands for a failed look-up, so the flag is expected only where
        // another country was found.
        EXPECT_EQ(Player().IsUpdateCountry, std::string(c.country) != "us");
        if (*c.logLine) {
            EXPECT_EQ(log.Count(c.logLine), 1);
        }
        // Success must also reach the preferences, while a failure must not create the player
        // record there at all.
        if (std::string(c.country) != "us")
            EXPECT_NE(Engine::PlayerPrefs::GetString(GameConst::USER_DATA).find("\"Country\":\"gb\""),
                      std::string::npos);
        else
            EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GameConst::USER_DATA));
    }
}

TEST_F(CountryLookupTest, CountryAlreadyFound_NoRequestIsSent) {
    // The country is set before the manager exists. The route would still answer GB, so a request
    // sent by mistake would show both in the journal and in the record.
    UserDataMgr::Instance()->UpdatePlayerCountry("fr");
    Web().SetRoute(ProfileMgr::LookupAddress(),
                   {400, Result::Success, LocalWebClient::ClientConfigDocument("GB"), ""});
    RunLookup();
    EXPECT_EQ(Web().journal().Count("Get"), 0);
    EXPECT_EQ(Player().Country, "fr");
}

}  // namespace
