/*
 * Guards the level files that ship with the game from two sides. One test bakes the sources again
 * and compares the result with the committed files, so neither a stale nor an orphaned file can
 * stay unnoticed. The other loads each shipped level through the game's own classes and traces its
 * stored solution, which shows that the data can be played and not just parsed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelTemplate.h"
#include "gameplay/level/Point.h"
#include "tests/support/WorldFixture.h"
#include "tools/levels/SetBaker.h"

namespace {

using namespace Ostrel::Tools;
namespace fs = std::filesystem;

const fs::path kAssets = OSTREL_ASSETS_DIR;

// Baking the whole set is done once, on first use, and the result is kept for the life of the
// process.
const BakedSet& Baked() {
    static const BakedSet set = SetBaker::Bake(kAssets / "levelsrc", kAssets);
    return set;
}

// CI re-bakes through this test: a source edited without `ostrel-levels bake --set` fails here.
TEST(ShippedBakedLevels, CommittedFilesAreWhatTheSourcesBakeTo) {
    // Failures here are added without stopping, so one run names each file that needs attention.
    for (const auto& e : Baked().errors) ADD_FAILURE() << e;
    ASSERT_FALSE(Baked().files.empty());
    for (const auto& f : Baked().files) {
        const auto committed = Engine::Resources::ReadText(kAssets / f.path);
        if (!committed) {
            ADD_FAILURE() << f.path << " is not committed; run ostrel-levels bake --set";
        } else if (*committed != f.text) {
            ADD_FAILURE() << f.path << " differs from what its source bakes to; run ostrel-levels bake --set";
        }
    }
    for (const auto& stale : SetBaker::StaleFiles(Baked(), kAssets))
        ADD_FAILURE() << stale << " is baked from no listed source";
}

// Collects the paths from the lists the game reads, then adds the two levels that stand outside
// them. A list that cannot be loaded is passed over here, which is why the replay checks the
// number of paths.
std::vector<std::string> ShippedPaths() {
    std::vector<std::string> paths;
    for (const char* list : {"data/ClassicLevels", "data/ChallengeLevels"}) {
        const auto json = Engine::Resources::LoadJson(list);
        if (!json) continue;
        for (const auto& p : json->at("levels")) paths.push_back(p.get<std::string>());
    }
    paths.push_back("levels/Tutorial");
    paths.push_back("levels/Guide");
    return paths;
}

class ShippedBakedLevelsReplay : public Testing::WorldFixture {};

// Each solution edge is started at its check point and followed sample by sample in stroke
// order, as a finger tracing the hint would.
TEST_F(ShippedBakedLevelsReplay, EveryLevelLoadsAndItsSolutionFinishesEachEdgeOnce) {
    const auto paths = ShippedPaths();
    // The floor is 300 classic and 60 challenge levels, as in the shipped set test, plus the
    // tutorial and the guide.
    ASSERT_GE(paths.size(), 362u);
    const auto templates = Ostrel::Core::RegisterLevelTemplates(paths);
    // Templates are matched to paths by index below, so a refused file must stop the test before
    // the trace labels go wrong.
    ASSERT_EQ(templates.size(), paths.size()) << "some shipped level files were refused (see the log)";
    for (size_t t = 0; t < templates.size(); ++t) {
        SCOPED_TRACE(paths[t]);
        Engine::GameObject* root = Engine::Instantiate(templates[t]);
        auto* level = root->GetComponent<Ostrel::Core::Level>();
        ASSERT_TRUE(level);
        ASSERT_EQ(level->hintEdges.size(), level->listEdges.size());
        for (size_t i = 0; i < level->hintEdges.size(); ++i) {
            Ostrel::Core::Edge* edge = level->hintEdges[i];
            Ostrel::Core::Point* start = level->hintCheckPoints[i];
            ASSERT_FALSE(edge->completed) << "solution edge " << i << " was finished before its turn";
            // The samples are stored from the left point onwards, so a stroke that begins at the
            // other end needs them reversed. The list is a copy, and the edge keeps its own order.
            const bool forward = start == edge->leftPoint.Get();
            std::vector<Engine::Vector3> stroke = edge->pointsInLine;
            if (!forward) std::reverse(stroke.begin(), stroke.end());
            // The first touch tells the edge which end the stroke comes from, so it has to precede
            // the samples.
            edge->DrawFirstTime(start->GetPosition(), start);
            for (const auto& sample : stroke) edge->DrawFollowFinger(sample);
            ASSERT_TRUE(edge->completed) << "solution edge " << i << " did not finish";
            level->FinishOneLine();
            // Edge i was open before its turn and is complete now, so a total of i + 1 means that
            // no other edge was completed along the way.
            const auto done = std::count_if(level->listEdges.begin(), level->listEdges.end(),
                                            [](const auto& e) { return e->completed; });
            ASSERT_EQ(done, static_cast<long>(i + 1)) << "tracing solution edge " << i << " finished another";
        }
        EXPECT_EQ(level->edgeCountLeft, 0);
        // Destroyed at once, so that this level's objects are gone before the next one is built.
        Engine::Object::DestroyImmediate(root);
    }
}

}  // namespace
