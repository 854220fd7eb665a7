/*
 * Writes a level record to JSON text, parses it back and compares the two, then feeds the parser
 * damaged texts and checks the one log line each must leave. The damage cases edit copies of one
 * good square level, so that a chosen rule decides each refusal. The last test loads the level
 * files of the assets folder and expects them to pass with an empty log, so a stricter parser rule
 * can break it too.
 */
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "gameplay/level/LevelFile.h"
#include "tests/gameplay/LevelFixtures.h"

namespace {

using nlohmann::json;
using Ostrel::Core::LevelFile;
using Ostrel::Core::LevelRecord;

TEST(LevelFile, Write_ThenParseGivesBackEveryFieldBitForBit) {
    LevelRecord record = Testing::SquareRecord();
    record.levelAnchored = {0.1f, -0.35f};
    record.challenge = true;
    record.points[1].effect = true;
    record.matchingColor = "#b8c4d6";
    // These values are easy to lose in text: quotes inside a string, a very small number and a
    // negative zero.
    record.completeImage =
        Ostrel::Core::PictureRecord{"sprites/levels/a \"b\"", {0.3f, 1e-7f, -0.0f}, {1, 2, 3}};
    record.edges[2].controlPoints.insert(record.edges[2].controlPoints.begin() + 1, {1.1f, 2.3f, 0});
    // The inserted control point changes the curve, so the samples and lengths are built anew
    // before the record is written.
    Ostrel::Core::LevelBaker::BuildLevel(record);

    std::string text = LevelFile::Write(record);
    auto back = LevelFile::Parse(text, "round.json");
    ASSERT_TRUE(back);
    // Writing the parsed record again covers the written fields that are not compared one by one
    // below.
    EXPECT_EQ(LevelFile::Write(*back), text);
    ASSERT_EQ(back->edges.size(), record.edges.size());
    for (size_t i = 0; i < record.edges.size(); ++i) {
        EXPECT_EQ(back->edges[i].pointsInLine, record.edges[i].pointsInLine);
        EXPECT_EQ(back->edges[i].partsLength, record.edges[i].partsLength);
        EXPECT_EQ(back->edges[i].totalLength, record.edges[i].totalLength);
    }
    EXPECT_EQ(back->completeImage->sprite, "sprites/levels/a \"b\"");
    EXPECT_EQ(back->levelAnchored, record.levelAnchored);
    EXPECT_EQ(back->matchingColor, "#b8c4d6");
    EXPECT_TRUE(back->points[1].effect);
    EXPECT_EQ(back->hintCheckPoints, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(back->greyEdges.size(), 4u);
}

// message is the text after the file name: the path of the element, then the rule it breaks.
struct Damage {
    const char* name;
    std::function<void(json&)> apply;
    const char* message;
};

TEST(LevelFile, Parse_RefusesADamagedFileWithOneLineNamingTheElementAndTheRule) {
    const json good = json::parse(LevelFile::Write(Testing::SquareRecord()));
    // Some edits break a rule in two places, but one line is logged. Moving point 0 takes both
    // edges that end there off their point, and the message names edges[0]. In the last case 1e300
    // is valid JSON but lies far beyond the largest float, about 3.4e38.
    const Damage cases[] = {
        {"missing field", [](json& j) { j.erase("edges"); }, "edges: missing field"},
        {"missing edge field", [](json& j) { j["edges"][0].erase("samples"); },
         "edges[0].samples: missing field"},
        {"wrong type", [](json& j) { j["specialLevel"] = 1; }, "specialLevel: is not true or false"},
        {"newer format", [](json& j) { j["format"] = 2; },
         "format: format 2 is not read by this game (it reads 1)"},
        {"point index out of range", [](json& j) { j["edges"][1]["right"] = 99; },
         "edges[1].right: point index 99 is out of range (4 points)"},
        {"edge index out of range", [](json& j) { j["points"][2]["edges"][0] = -1; },
         "points[2].edges[0]: edge index -1 is out of range (4 edges)"},
        {"first sample off its point",
         [](json& j) {
             j["points"][0]["position"] = {0.01, 0, 0};
         },
         "edges[0].samples: the first sample is not on the left point"},
        {"last sample off its point",
         [](json& j) {
             j["points"][1]["position"] = {2, 0.5, 0};
         },
         "edges[0].samples: the last sample is not on the right point"},
        {"segment length tampered", [](json& j) { j["edges"][0]["partsLength"][2] = 0.5; },
         "edges[0].partsLength[2]: does not match the planar distance of its samples"},
        {"total length tampered", [](json& j) { j["edges"][3]["totalLength"] = 2.1; },
         "edges[3].totalLength: does not match the sum of partsLength in index order"},
        {"sample count", [](json& j) { j["edges"][1]["pointCount"] = 3; },
         "edges[1].pointCount: 3 does not match"},
        {"single sample",
         [](json& j) {
             // All three fields change together, so that the counts still agree and the minimum of
             // 2 samples is the rule that fails. json::array() keeps partsLength an empty list.
             auto& e = j["edges"][0];
             e["samples"] = {e["samples"][0]};
             e["partsLength"] = json::array();
             e["pointCount"] = 1;
         },
         "edges[0].samples: fewer than 2 samples"},
        {"point missing an edge", [](json& j) { j["points"][0]["edges"] = {0}; },
         "points[0].edges: lists 1 edges but 2 edges end here"},
        {"edge listed twice",
         [](json& j) {
             j["points"][0]["edges"] = {0, 0};
         },
         "points[0].edges: lists edge 0 twice"},
        {"edge count", [](json& j) { j["edgeCount"] = 3; }, "edgeCount: 3 does not match the 4 edges"},
        {"solution repeats an edge",
         [](json& j) {
             j["solution"]["edges"] = {0, 1, 2, 3, 0};
         },
         "solution.edges[4]: edge 0 is drawn twice: the solution is not a trail"},
        {"solution jumps",
         [](json& j) {
             // Edge 0 ends at point 1 and edge 2 starts at point 2, so the path would have to
             // jump.
             j["solution"]["edges"] = {0, 2, 1, 3};
         },
         "solution.edges[1]: edge 2 does not start at point 1 where the path stands"},
        {"check point wrong", [](json& j) { j["solution"]["checkPoints"][2] = 3; },
         "solution.checkPoints[2]: is not point 2, where solution edge 2 starts"},
        {"solution leaves edges out",
         [](json& j) {
             // The check points are cut to match the edges, which leaves the two undrawn edges as
             // the reason to refuse.
             j["solution"]["edges"] = {0, 1};
             j["solution"]["checkPoints"] = {0, 1};
         },
         "solution.edges: draws 2 of the 4 edges"},
        {"bad matching colour", [](json& j) { j["matchingColor"] = "#b8c4d"; },
         "matchingColor: is not a #rrggbb colour"},
        {"infinite number", [](json& j) { j["lineWidth"] = 1e300; }, "lineWidth: is not a finite float"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json damaged = good;
        c.apply(damaged);
        Engine::LogCapture log;
        EXPECT_FALSE(LevelFile::Parse(damaged.dump(), "levels/Broken.json"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(std::string("Level file 'levels/Broken.json': ") + c.message))
            << log.Lines()[0];
    }
    Engine::LogCapture log;
    // Text cut off in the middle has no element to name, so the message says (file) in its place.
    EXPECT_FALSE(LevelFile::Parse("{\"format\": 1, ", "cut.json"));
    EXPECT_TRUE(log.Contains("Level file 'cut.json': (file): is not valid JSON"));
    // The undamaged text goes through dump in the same way and passes, so the refusals above come
    // from the damage.
    EXPECT_TRUE(LevelFile::Parse(good.dump(), "good.json"));
}

TEST(LevelFile, ShippedTestLevelsLoadClean) {
    Engine::LogCapture log;
    int count = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(OSTREL_ASSETS_DIR) / "levels")) {
        if (entry.path().extension() != ".json") continue;
        ++count;
        SCOPED_TRACE(entry.path().string());
        auto record = LevelFile::Load("levels/" + entry.path().stem().string());
        ASSERT_TRUE(record);
        EXPECT_EQ(record->edgeCountLeft, static_cast<int>(record->edges.size()));
        // One hint edge for each edge means that the solution draws the whole level.
        EXPECT_EQ(record->hintEdges.size(), record->edges.size());
    }
    // Without this count an empty folder would pass, since the checks on the records sit inside
    // the loop.
    EXPECT_GE(count, 2);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
