#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/base/Log.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

// Whole headless runs of the game as `ostrel --headless --autoplay 30 --ads MODE` starts them,
// interstitials allowed, from a fresh data folder: autoplay meets the ads a player meets, watches
// and closes them through the overlay, and still wins every level.
class AutoplayScenarioTest : public Testing::WorldFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        Engine::Debug::CloseLogFile();
        WorldFixture::TearDown();
    }

    int Play(const std::vector<std::string>& flags) {
        std::vector<const char*> argv{"ostrel"};
        for (const auto& f : flags) argv.push_back(f.c_str());
        auto options = Ostrel::App::CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
        EXPECT_TRUE(options.errors.empty());
        return Ostrel::App::Run(options);
    }

    // Product events by name, and per name by their "placement" parameter.
    struct Events {
        std::map<std::string, int> count;
        std::map<std::string, std::map<std::string, int>> byPlacement;
        std::map<std::string, int> boosters;
    };
    Events ReadEvents() {
        Events e;
        std::istringstream in(data.Read("analytics_events.jsonl"));
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            std::string name = j["event"];
            ++e.count[name];
            const auto& p = j["params"];
            if (p.contains("placement")) ++e.byPlacement[name][p["placement"].get<std::string>()];
            if (name == "use_booster") ++e.boosters[p["booster"].get<std::string>()];
        }
        return e;
    }
    int LogCount(const std::string& needle) {
        std::string log = data.Read("ostrel.log");
        int n = 0;
        for (size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) ++n;
        return n;
    }

    Testing::TempDir data;
};

TEST_P(AutoplayScenarioTest, Autoplay_WinsThirtyLevelsAnsweringEveryAdOnce) {
    const std::string mode = GetParam();
    data.Write("prefs.json", R"({"format": 1, "ints": {"CAN_SHOW_INTER": 1}})");
    data.Write("server.json", R"({"open_ad_capping_time": 50, "force_update": "<=0.0.1"})");
    ASSERT_EQ(Play({"--headless", "--autoplay", "30", "--ads", mode, "--data-dir", data.Path(),
                    "--remote-config", data.File("server.json")}),
              0)
        << "every level won";

    EXPECT_EQ(LogCount("open_ad_capping_time 50"), 1) << "the remote values arrived during the run";
    EXPECT_EQ(LogCount("Object Null"), 0) << "every analytics back end was there for the first level";
    const int shown = LogCount("Ad on screen:");
    EXPECT_EQ(LogCount("Ad closed:"), shown) << "no show left unanswered";
    Events e = ReadEvents();
    EXPECT_EQ(e.count["ad_inter_show"], e.count["ad_inter_hide"]);
    // Each rewarded show was watched to its reward and paid once, to the booster it was for.
    for (const auto& [placement, shows] : e.byPlacement["ads_reward_show"]) {
        EXPECT_EQ(e.byPlacement["ads_reward_complete"][placement], shows) << placement;
    }
    EXPECT_EQ(e.boosters["skip"], e.byPlacement["ads_reward_complete"]["SkipButton"]);
    EXPECT_EQ(e.boosters["hint"], e.byPlacement["ads_reward_complete"]["HintButton"]);
    if (mode == "nofill") {
        EXPECT_EQ(shown, 0);
        return;
    }
    EXPECT_GT(e.count["ad_inter_show"], 3);
    EXPECT_GT(e.boosters["skip"], 0);
    EXPECT_GT(e.boosters["hint"], 0);
    EXPECT_GT(e.byPlacement["ads_reward_complete"]["DoubleReward"], 0);
}

// From a folder with nothing stored, the rate prompt comes after the fifth level, over the next
// one (after a skip, over the level the wipe brings): autoplay answers it before it draws.
TEST_P(AutoplayScenarioTest, Autoplay_FromNothingStoredAnswersTheRatePromptAndWinsOn) {
    ASSERT_EQ(Play({"--headless", "--autoplay", "8", "--ads", GetParam(), "--data-dir", data.Path()}), 0)
        << "every level won";
    EXPECT_EQ(ReadEvents().count["fail_level"], 0) << "no stroke was drawn under the prompt";
}

INSTANTIATE_TEST_SUITE_P(AdsModes, AutoplayScenarioTest, ::testing::Values("fill", "nofill", "slow"));

}  // namespace
