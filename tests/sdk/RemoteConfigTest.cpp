/*
 * Tests the local remote config service from defaults through fetch to activation, with a JSON
 * file in the test's own folder playing the server. Settings naming that folder go to the Registry
 * first, and FetchAndActivate then sets defaults, fetches, activates on success and reports the
 * status. The tests read values back with their source: remote if the server sent one, else the
 * default, else static with empty text. Failed fetches must leave the defaults readable.
 */
#include <fstream>

#include "engine/base/Log.h"
#include "sdk/analytics/LocalRemoteConfig.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using namespace Sdk::Analytics;

class RemoteConfigTest : public Testing::SdkFixture {
protected:
    // Writes the file before configuring the Registry, so the service never starts from settings
    // whose file is still missing.
    std::filesystem::path WriteServerFile(const std::string& text) {
        auto path = Folder() / "remote_config.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a fetch can read the file.
        std::ofstream(path) << text;
        Sdk::Settings s;
        s.dataDir = Folder();
        // Configure takes the whole Settings, delay scale included, so the fixture's 0.05 is
        // repeated here. A fetch of 800 ms then takes about 40 ms, well inside the two seconds
        // PumpUntil allows.
        s.delayScale = 0.05;
        Sdk::Registry::Configure(s);
        return path;
    }
    // Runs defaults, fetch and (when it succeeded) activation the way a client chains them.
    FetchStatus FetchAndActivate() {
        auto& rc = Sdk::Registry::RemoteConfig();
        rc.SetDefaultsAsync(
            {{"open_ad_capping_time", int64_t{35}}, {"open_ad_on_off", false}, {"open_ad_id", ""}});
        std::optional<FetchStatus> status;
        // Means that the chain has ended, not that values were activated: the failure branch sets
        // it too, so a failed fetch does not wait for the timeout.
        bool activated = false;
        rc.FetchAsync(std::chrono::seconds(0)).ContinueWithOnMainThread([&](const FetchStatus& s) {
            status = s;
            if (s == FetchStatus::Success)
                Sdk::Registry::RemoteConfig().ActivateAsync().ContinueWithOnMainThread(
                    [&](const bool&) { activated = true; });
            else
                activated = true;
        });
        EXPECT_TRUE(PumpUntil([&] { return activated; }));
        // NoFetchYet comes back only if the fetch never answered, which keeps a stall distinct
        // from a reported failure.
        return status.value_or(FetchStatus::NoFetchYet);
    }
};

TEST_F(RemoteConfigTest, Fetch_ServerFileValuesReplaceDefaultsOnceActivated) {
    WriteServerFile(
        R"({"open_ad_on_off": true, "open_ad_capping_time": 50, "force_update": "<=1.2", "ratio": 0.5})");
    auto& rc = Sdk::Registry::RemoteConfig();
    rc.SetDefaultsAsync({{"open_ad_on_off", false}, {"level_show_rate", int64_t{1}}});
    // Read without pumping a frame: defaults can be seen as soon as SetDefaultsAsync returns.
    EXPECT_EQ(rc.GetValue("open_ad_on_off").text, "false");
    EXPECT_EQ(rc.GetValue("open_ad_on_off").source, ValueSource::Default);
    EXPECT_EQ(FetchAndActivate(), FetchStatus::Success);
    EXPECT_EQ(rc.GetValue("open_ad_on_off").text, "true");
    EXPECT_EQ(rc.GetValue("open_ad_on_off").source, ValueSource::Remote);
    // Numbers and truth values are read back as text, so 50 becomes "50" and 0.5 becomes "0.5".
    EXPECT_EQ(rc.GetValue("open_ad_capping_time").text, "50");
    EXPECT_EQ(rc.GetValue("force_update").text, "<=1.2");
    EXPECT_EQ(rc.GetValue("ratio").text, "0.5");
    // This key has a default but is not in the file, so activation leaves its source alone;
    // "unknown" is in neither.
    EXPECT_EQ(rc.GetValue("open_ad_id").source, ValueSource::Default);
    EXPECT_EQ(rc.GetValue("unknown").source, ValueSource::Static);
    EXPECT_EQ(rc.GetValue("unknown").text, "");
    // Defaults are set twice, once above and once inside FetchAndActivate; the other two steps run
    // once. The first letter tells them apart.
    for (const char* step : {"SetDefaultsAsync", "FetchAsync", "ActivateAsync"})
        EXPECT_EQ(rc.journal().Count(step), step[0] == 'S' ? 2 : 1);
    EXPECT_EQ(rc.journal().Last("FetchAsync")->args[0], "0");
    EXPECT_TRUE(rc.journal().Last("FetchAsync.ContinueWithOnMainThread")->mainThread);
}

TEST_F(RemoteConfigTest, Fetch_FailuresKeepTheDefaults) {
    struct Case {
        const char* name;
        const char* file;
        bool scriptedFailure;
        const char* logLine;
    } cases[] = {
        {"damaged file", "{\"open_ad_on_off\": tru", false, "is not a JSON object of values"},
        {"not an object", "[1, 2]", false, "is not a JSON object of values"},
        {"service failure", "{\"open_ad_on_off\": true}", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        WriteServerFile(c.file);
        // This case's file is valid and says true, so reading "false" below proves that the failed
        // fetch let nothing through.
        if (c.scriptedFailure) Sdk::Registry::LocalRemoteConfig().ScriptFetch(false, 10);
        EXPECT_EQ(FetchAndActivate(), FetchStatus::Failure);
        EXPECT_EQ(Sdk::Registry::RemoteConfig().LastFetchStatus(), FetchStatus::Failure);
        EXPECT_EQ(Sdk::Registry::RemoteConfig().GetValue("open_ad_on_off").text, "false");
        // The scripted failure has no expected log line, and its null must not reach Count.
        if (c.logLine) {
            EXPECT_EQ(log.Count(c.logLine), 1);
        }
    }
}

TEST_F(RemoteConfigTest, Fetch_AValueOfAnotherKindIsSkippedByName) {
    Engine::LogCapture log;
    // One unusable entry does not fail the fetch: the object is skipped and keeps its default,
    // while "abc" still replaces the integer default 35.
    WriteServerFile(R"({"open_ad_id": {"nested": 1}, "open_ad_capping_time": "abc"})");
    EXPECT_EQ(FetchAndActivate(), FetchStatus::Success);
    EXPECT_EQ(log.Count("the value of 'open_ad_id' is not a text, number or truth value"), 1);
    EXPECT_EQ(Sdk::Registry::RemoteConfig().GetValue("open_ad_id").source, ValueSource::Default);
    EXPECT_EQ(Sdk::Registry::RemoteConfig().GetValue("open_ad_capping_time").text, "abc")
        << "a text that is no number reaches the client, which decides";
}

TEST_F(RemoteConfigTest, Fetch_WithoutAFileTheServerSetsNothing) {
    // No Configure call here, so the service runs with the delay scale from the fixture's SetUp.
    Sdk::Registry::LocalRemoteConfig().ScriptFetch(true, 10);
    EXPECT_EQ(FetchAndActivate(), FetchStatus::Success);
    EXPECT_EQ(Sdk::Registry::RemoteConfig().GetValue("open_ad_capping_time").text, "35");
    EXPECT_EQ(Sdk::Registry::RemoteConfig().GetValue("force_update").text, "");
}

}  // namespace

namespace {

using namespace Sdk::Analytics;

TEST_F(RemoteConfigTest, Fetch_AFileAskedForThatCannotBeReadFailsTheFetchWithOneLine) {
    struct Case {
        const char* name;
        bool asked;  // --remote-config, as opposed to the data folder's optional file
        std::filesystem::path file;
        FetchStatus status;
        const char* logLine;
    } cases[] = {
        {"a directory", true, Folder(), FetchStatus::Failure, "is not a readable file; the fetch fails"},
        {"a missing file", true, Folder() / "missing.json", FetchStatus::Failure,
         "does not exist; the fetch fails"},
        {"no file in the data folder", false, {}, FetchStatus::Success, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        // Built by hand because WriteServerFile would create the very file that the last case
        // needs to be absent.
        Sdk::Settings s;
        s.dataDir = Folder();
        if (c.asked) s.remoteConfigFile = c.file;
        s.delayScale = 0.05;
        Sdk::Registry::Configure(s);
        EXPECT_EQ(FetchAndActivate(), c.status);
        EXPECT_EQ(Sdk::Registry::RemoteConfig().GetValue("open_ad_on_off").text, "false");
        int errors = 0;
        // Adds one for each line with the common prefix, so a second message in other words would
        // also break the one-line rule.
        for (const auto& line : log.Lines()) errors += line.find("Remote config file") != std::string::npos;
        EXPECT_EQ(errors, c.logLine ? 1 : 0);
        if (c.logLine) {
            EXPECT_EQ(log.Count(c.logLine), 1);
        }
    }
}

}  // namespace
