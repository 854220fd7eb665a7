/*
 * Checks the step from an editable source to the level record the game loads. Baking validates the
 * source, runs it through the level model, which may list the points in a new order, and supplies
 * a solution when none is stored. The tests therefore find points by position and not by their old
 * index.
 */
#include <gtest/gtest.h>

#include "gameplay/level/LevelFile.h"
#include "tests/tools/LevelFixtures.h"
#include "tools/levels/SourceBaker.h"

namespace {

using namespace Ostrel::Tools;
using Engine::Vector3;

TEST(SourceBaker, BakesTheFigureThroughTheLevelModelIntoALoadableFile) {
    LevelSource s = LevelFixtures::House();
    // One via point between the two ends gives the three control points expected below.
    s.edges[4].via = {{-0.9f, 1.9f}};
    s.special = true;
    s.picture = "sprites/levels/house";
    s.completePicture = "sprites/levels/house_done";
    std::string error;
    auto text = SourceBaker::Bake(s, error);
    ASSERT_TRUE(text) << error;
    auto level = Ostrel::Core::LevelFile::Parse(*text, "house.json");
    ASSERT_TRUE(level);

    EXPECT_TRUE(level->specialLevel);
    // A level with its own picture needs no grey lines, so the flag is off and the list is empty.
    EXPECT_FALSE(level->buildGrey);
    EXPECT_TRUE(level->greyEdges.empty());
    EXPECT_EQ(level->baseImage->sprite, "sprites/levels/house");
    EXPECT_EQ(level->completeImage->sprite, "sprites/levels/house_done");
    EXPECT_EQ(level->frame, (Engine::Vector2{5, 6.5f}));
    ASSERT_EQ(level->edges.size(), 8u);
    const auto& roof = level->edges[4];
    ASSERT_EQ(roof.controlPoints.size(), 3u);
    EXPECT_EQ(roof.controlPoints[1], (Vector3{-0.9f, 1.9f, 0}));
    // The samples must begin and end exactly on the edge's two points, or the drawn line would not
    // meet its neighbours.
    EXPECT_EQ(roof.pointsInLine.front(), (Vector3{-1.8f, 0.6f, 0}));
    EXPECT_EQ(roof.pointsInLine.back(), (Vector3{0, 2.8f, 0}));
    EXPECT_GT(roof.pointCount, 10);
    // Edges keep their order when baked, so the solution's edge indices carry over unchanged.
    EXPECT_EQ(level->hintEdges, s.solution->edges);
    EXPECT_EQ(level->points[static_cast<size_t>(level->hintStartPoint)].position, (Vector3{-1.8f, -2.4f, 0}));
}

// The level model lists points in the order edges first use them, so the solution's start has
// to follow its point and not keep its old index.
TEST(SourceBaker, SolutionStartFollowsItsPointWhenThePointsAreRelisted) {
    LevelSource s = LevelFixtures::House();
    // With edge 4-2 first, the points are listed as 4, 2, 3, 0, 1, so the old point 0 ends up at
    // index 3.
    s.edges = {{4, 2, {}}, {2, 3, {}}, {3, 4, {}}, {3, 0, {}},
               {0, 1, {}}, {1, 2, {}}, {0, 2, {}}, {1, 3, {}}};
    // Without a stored solution the baker has to find one itself.
    s.solution.reset();
    std::string error;
    auto level = SourceBaker::BakeRecord(s, error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->points[0].position, (Vector3{0, 2.8f, 0}));
    // Solved from the first odd point, the floor's left corner.
    EXPECT_EQ(level->points[static_cast<size_t>(level->hintStartPoint)].position, (Vector3{-1.8f, -2.4f, 0}));
    EXPECT_EQ(level->hintEdges.size(), 8u);
    // No picture is set this time, so each of the eight edges gets a grey counterpart and there is
    // no completed image.
    EXPECT_TRUE(level->buildGrey);
    EXPECT_EQ(level->greyEdges.size(), 8u);
    EXPECT_FALSE(level->completeImage);
    EXPECT_EQ(Ostrel::Core::LevelFile::Check(*level), "");
}

TEST(SourceBaker, TutorialKeepsItsFrameAndMatchingColour) {
    LevelSource s;
    s.kind = LevelKind::Tutorial;
    s.matchingColor = "#b8c4d6";
    s.points = {{{0, 1.8f}}, {{-1.7f, 0.5f}}, {{0, -1.7f}}, {{1.7f, 0.5f}}};
    // A closed loop has no odd points, so a stroke exists although the source stores none.
    s.edges = {{0, 1, {}}, {1, 2, {}}, {2, 3, {}}, {3, 0, {}}};
    std::string error;
    auto level = SourceBaker::BakeRecord(s, error);
    ASSERT_TRUE(level) << error;
    // The tutorial frame is 4 by 4, where the house above gets 5 by 6.5.
    EXPECT_EQ(level->frame, (Engine::Vector2{4, 4}));
    EXPECT_EQ(level->matchingColor, "#b8c4d6");
}

TEST(SourceBaker, RefusesASourceWithValidationErrors) {
    LevelSource s = LevelFixtures::House();
    s.edges.push_back({2, 2, {}});
    std::string error;
    // The error text must carry the validator's code, so that whoever bakes can tell which rule
    // was broken.
    EXPECT_FALSE(SourceBaker::Bake(s, error));
    EXPECT_NE(error.find("self-loop"), std::string::npos) << error;
}

}  // namespace
