/*
 * Turns level files into registered templates, instantiates them and checks that the object tree
 * agrees with itself. Each test starts with RegisterLevelTemplates, whose returned templates go to
 * Engine::Instantiate; the Level component on the new root then leads to the edges, points, hint
 * path, outline, pencil and pictures. The expected counts, and which pictures are present, come
 * from the Test_House and Test_Leaf files, so editing those files can change the numbers here.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/level/GreyEdge.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelTemplate.h"
#include "gameplay/level/SmoothPoint.h"
#include "tests/gameplay/LevelFixtures.h"
#include "tests/support/WorldFixture.h"

namespace {

using Ostrel::Core::Level;

class LevelTemplateTest : public Testing::WorldFixture {};

TEST_F(LevelTemplateTest, RegisterLevelTemplates_LeavesOutFilesThatCannotBeLoaded) {
    Engine::LogCapture log;
    auto templates =
        Ostrel::Core::RegisterLevelTemplates({"levels/Test_House", "levels/NoSuchLevel", "levels/test_leaf"});
    // The missing path is dropped without leaving an empty slot: three paths give two templates.
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(log.Count("Level file 'levels/NoSuchLevel': (file): not found"), 1);
    // Registered as "levels/Test_House" and found by an upper-case path: the lookup ignores case.
    EXPECT_EQ(Engine::Resources::FindTemplate("LEVELS/TEST_HOUSE"), templates[0]);
}

TEST_F(LevelTemplateTest, Instantiate_BuildsTheLevelTreeFromItsFile) {
    auto templates = Ostrel::Core::RegisterLevelTemplates({"levels/Test_House"});
    ASSERT_EQ(templates.size(), 1u);
    Engine::GameObject* root = Engine::Instantiate(templates[0]);
    ASSERT_TRUE(root);
    Level* level = root->GetComponent<Level>();
    ASSERT_TRUE(level);

    EXPECT_EQ(level->listEdges.size(), 8u);
    EXPECT_EQ(level->listPoints.size(), 5u);
    EXPECT_EQ(level->edgeCountLeft, 8);
    EXPECT_EQ(level->container->childCount(), 8);
    for (const auto& ref : level->listPoints) {
        EXPECT_EQ(ref->transform()->parent()->parent(), root->transform());  // two levels below the root
        for (const auto& e : ref->GetEdges()) EXPECT_TRUE(e->HasPoint(ref));
    }
    for (const auto& ref : level->listEdges) {
        EXPECT_EQ(ref->lineRenderer->gameObject(), ref->gameObject());
        // The line's ends must lie exactly on its two points, so edges that share a point meet
        // without a gap.
        EXPECT_EQ(ref->leftPoint->GetPosition(), ref->pointsInLine.front());
        EXPECT_EQ(ref->rightPoint->GetPosition(), ref->pointsInLine.back());
        EXPECT_EQ(ref->leftSmoothPoint->GetPosition(), ref->pointsInLine.front());
        EXPECT_EQ(ref->lineRenderer->positionCount(), 0);
    }

    ASSERT_EQ(level->listGreyEdges.size(), 8u);
    Ostrel::Core::Edge* first = level->listEdges[0];
    Engine::LineRenderer* grey = level->listGreyEdges[0]->lineRenderer;
    ASSERT_EQ(grey->positionCount(), first->pointCount);
    // The outline repeats the edge's samples 0.7 further along z, so the two lines never share a
    // depth.
    EXPECT_FLOAT_EQ(grey->GetPosition(1).z, first->pointsInLine[1].z + 0.7f);

    ASSERT_EQ(level->hintEdges.size(), 8u);
    EXPECT_EQ(level->hintStartPoint.Get(), level->listPoints[0].Get());
    // Check point i is where the hint enters edge i, and crossing that edge must lead to check
    // point i + 1. Eight edges give seven such joins.
    for (size_t i = 0; i + 1 < level->hintEdges.size(); ++i)
        EXPECT_EQ(level->hintEdges[i]->GetAnotherPoint(level->hintCheckPoints[i]),
                  level->hintCheckPoints[i + 1].Get());

    EXPECT_FALSE(level->pencilObject->activeSelf());
    EXPECT_EQ(level->pencilTransform->GetChild(0)->gameObject()->GetComponent<Engine::SpriteRenderer>(),
              level->pencilSprite.Get());
    EXPECT_FALSE(level->baseImage);
    EXPECT_FALSE(level->completedHolder);
}

TEST_F(LevelTemplateTest, Instantiate_ALoadedEdgeDrawsHalfWayUnderTheFinger) {
    auto templates = Ostrel::Core::RegisterLevelTemplates({"levels/Test_Leaf"});
    ASSERT_EQ(templates.size(), 1u);
    Level* level = Engine::Instantiate(templates[0])->GetComponent<Level>();
    ASSERT_TRUE(level->completedHolder);
    EXPECT_FALSE(level->completedHolder->gameObject()->activeSelf());
    EXPECT_TRUE(level->baseImage->gameObject()->activeSelf());
    EXPECT_EQ(level->baseImage->sprite->path, "sprites/levels/leaf");

    Ostrel::Core::Edge* edge = level->listEdges[0];
    const int middle = edge->pointCount / 2;
    edge->DrawFirstTime(edge->pointsInLine[0], level->listPoints[0]);
    // The finger jumps straight to the middle sample, with no updates between.
    edge->DrawFollowFinger(edge->pointsInLine[static_cast<size_t>(middle)]);
    EXPECT_FALSE(edge->completed);
    EXPECT_NEAR(edge->GetProgress(), 0.5f, 0.1f);
    // Samples 0 to middle make middle + 1 positions, and the line holds one more: with middle at
    // 10, 12 positions.
    EXPECT_EQ(edge->lineRenderer->positionCount(), middle + 2);
    EXPECT_EQ(edge->GetMouseOnEdge(), edge->pointsInLine[static_cast<size_t>(middle)]);
}

}  // namespace
