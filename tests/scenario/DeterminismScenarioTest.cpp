/*
 * Plays the app twice in one process with equal flags and equal starting preferences, then
 * compares what each run left behind. Play hooks the render stage to collect one hash per frame,
 * runs the app on a data folder of its own, and reads the event and preference files back before
 * it resets the world for the next run. ExpectSame then compares the two records, frames first.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/base/Log.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldHash.h"

namespace {

// The headless twin repeats itself: two runs with the same flags from the same data folder
// report the same events, store the same progress and show the same world on every frame.
class DeterminismScenarioTest : public Testing::WorldFixture {
protected:
    struct Run {
        int code = -1;
        std::vector<uint64_t> frames;
        std::vector<std::string> analytics, attribution;
        std::string prefs;
    };

    Run Play(const std::vector<std::string>& flags, const std::string& prefs) {
        Testing::TempDir data;
        data.Write("prefs.json", prefs);
        Run run;
        // Building the draw list is the slow part of a debug build: every fourth frame has it.
        Engine::FrameLoop::SetHook(Engine::FrameStage::Render, [&run] {
            // The size is read before the push, so sizes 0, 4 and 8 put the draw list into the
            // hashes of the first, fifth and ninth frames.
            run.frames.push_back(Testing::WorldHash::Frame(run.frames.size() % 4 == 0));
        });
        std::vector<std::string> all{"ostrel", "--data-dir", data.Path()};
        all.insert(all.end(), flags.begin(), flags.end());
        // These pointers borrow the strings' buffers, so the list must be complete before this
        // loop and stay unchanged while the arguments are read.
        std::vector<const char*> argv;
        for (const auto& f : all) argv.push_back(f.c_str());
        run.code =
            Ostrel::App::Run(Ostrel::App::CommandLine::Parse(static_cast<int>(argv.size()), argv.data()));
        // The hook holds a reference to the local run, so it has to go before Play returns.
        Engine::FrameLoop::SetHook(Engine::FrameStage::Render, nullptr);
        Engine::Debug::CloseLogFile();
        run.analytics = Events(data.Read("analytics_events.jsonl"));
        run.attribution = Events(data.Read("attribution_events.jsonl"));
        run.prefs = data.Read("prefs.json");
        Engine::World::Reset();
        return run;
    }

    // The events without their wall-clock stamps.
    static std::vector<std::string> Events(const std::string& file) {
        std::vector<std::string> out;
        std::istringstream in(file);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            j.erase("time");
            out.push_back(j.dump());
        }
        return out;
    }

    static void ExpectSame(const Run& a, const Run& b) {
        EXPECT_EQ(a.code, 0);
        EXPECT_EQ(b.code, 0);
        ASSERT_FALSE(a.frames.empty());
        // Comparing the shared length first names the frame where the runs part: with 900 and 905
        // frames, 900 hashes are compared before the count check fails.
        size_t frames = std::min(a.frames.size(), b.frames.size());
        for (size_t i = 0; i < frames; ++i)
            ASSERT_EQ(a.frames[i], b.frames[i]) << "the worlds part at frame " << i + 1;
        EXPECT_EQ(a.frames.size(), b.frames.size());
        EXPECT_EQ(a.analytics, b.analytics);
        EXPECT_EQ(a.attribution, b.attribution);
        EXPECT_EQ(a.prefs, b.prefs);
    }
};

TEST_F(DeterminismScenarioTest, TwoRuns_TwentyClassicLevelsWithAdsOn) {
    const std::vector<std::string> flags{"--headless", "--autoplay", "20", "--ads", "fill"};
    const std::string prefs = R"({"format": 1, "ints": {"CAN_SHOW_INTER": 1}})";
    Run first = Play(flags, prefs);
    Run second = Play(flags, prefs);
    ExpectSame(first, second);
    int interstitials = 0;
    for (const auto& e : first.analytics) interstitials += e.find("\"ad_inter_show\"") != std::string::npos;
    EXPECT_GT(interstitials, 0) << "the runs met ads";
}

}  // namespace
