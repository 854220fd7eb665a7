/*
 * Checks how the application picks its data folder, judges network reachability and sets up its
 * log and preferences. The first test passes the environment in as a function, so it needs no real
 * variables. The other two change global state: a world reset separates the reachability cases,
 * and the last test uses one to see which settings survive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

using Engine::Application;
using Engine::NetworkMode;
using Engine::NetworkReachability;

namespace {

TEST(Application, DataFolderFollowsFlagThenEnvironment) {
    struct Case {
        const char* name;
        std::string cli;
        std::map<std::string, std::string> env;
        std::string expected;
    };
    // Shared by the first two cases, so that the winner is picked by priority and not for lack of
    // rivals.
    const std::map<std::string, std::string> all = {
        {"OSTREL_DATA_DIR", "/env/dir"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
    const Case cases[] = {
        {"flag first", "/from/flag", all, "/from/flag"},
        {"then OSTREL_DATA_DIR", "", all, "/env/dir"},
        {"then XDG_DATA_HOME", "", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/ostrel"},
        {"empty variables count as unset",
         "",
         {{"OSTREL_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
         "/home/p/.local/share/ostrel"},
        {"relative XDG_DATA_HOME ignored",
         "",
         {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/p"}},
         "/home/p/.local/share/ostrel"},
        {"nothing at all", "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A variable that is set but empty comes back as an empty string, not as nullopt, so
        // skipping empty values is left to ResolveDataDir.
        auto env = [&](const char* name) -> std::optional<std::string> {
            auto it = c.env.find(name);
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        };
        EXPECT_EQ(Application::ResolveDataDir(c.cli, env), c.expected);
    }
}

class ApplicationTest : public Testing::WorldFixture {};

TEST_F(ApplicationTest, Application_ReachabilityFollowsTheNetworkSetting) {
    struct Case {
        const char* name;
        NetworkMode mode;
        std::vector<bool> interfaceUp;  // successive probe answers
        std::vector<NetworkReachability> expected;
    };
    const auto on = NetworkReachability::ReachableViaLocalAreaNetwork;
    const auto off = NetworkReachability::NotReachable;
    const Case cases[] = {
        {"online ignores the interfaces", NetworkMode::Online, {false, false}, {on, on}},
        {"offline ignores the interfaces", NetworkMode::Offline, {true, true}, {off, off}},
        {"auto with an interface up", NetworkMode::Auto, {true, true}, {on, on}},
        // A desktop that never had a network still plays: nothing to cover the game for.
        {"auto on a machine without network", NetworkMode::Auto, {false, false}, {on, on}},
        {"auto after the interface went down",
         NetworkMode::Auto,
         {true, false, false, true},
         {on, off, off, on}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Auto mode answers NotReachable only after it has seen an interface up. Without this
        // reset, the "interface up" case would leave that memory behind and the "without network"
        // case after it could fail.
        Engine::World::Reset();
        size_t probes = 0;
        // Each probe call takes the next answer and wraps at the end, so extra calls stay inside
        // the vector. For {true, false, false, true} the expected answers are on, off, off, on.
        Application::SetInterfaceProbeForTests(
            [&] { return c.interfaceUp[probes++ % c.interfaceUp.size()]; });
        Application::SetNetworkMode(c.mode);
        for (NetworkReachability want : c.expected) EXPECT_EQ(Application::InternetReachability(), want);
    }
}

TEST_F(ApplicationTest, Application_ConfigureSetsUpTheDataFolderLogAndStore) {
    Testing::TempDir root;
    const std::string dir = root.Path() + "/nested/ostrel";
    // The trailing slash must be dropped: the paths below are built from dir without it, and the
    // nested folders do not exist yet.
    Application::Configure({dir + "/", "offline"});
    EXPECT_EQ(Application::PersistentDataPath(), dir);
    EXPECT_EQ(Engine::PlayerPrefs::FilePath(), dir + "/prefs.json");
    EXPECT_EQ(Engine::Debug::LogFilePath(), dir + "/ostrel.log");
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    Engine::Debug::Log("after configure");
    EXPECT_THAT(root.Read("nested/ostrel/ostrel.log"), testing::HasSubstr("[info] after configure"));

    Engine::PlayerPrefs::SetInt("coins", 12);
    // No frame runs after SetInt, so Quit itself has to bring the change to the file.
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_THAT(root.Read("nested/ostrel/prefs.json"), testing::HasSubstr("\"coins\": 12"));

    // The configured network mode outlives a world reset; test overrides do not.
    Engine::World::Reset();
    EXPECT_EQ(Application::GetNetworkMode(), NetworkMode::Offline);
    EXPECT_FALSE(Application::QuitRequested());
    // Closes the log while its folder still exists; root goes at the end of the test.
    Engine::Debug::CloseLogFile();
}

}  // namespace
