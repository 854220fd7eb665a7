/*
 * Drives a Level built from an in-memory record and checks its edge count, hint animation, pen,
 * colours, fades and win handling. The fixture installs fakes for the two level hosts and the card
 * store, so what the level tells the rest of the game can be read back as plain counters and
 * lists. Most tests change the shared square record, pass it to Build and then step the clock or
 * call the level directly. The square has four edges of length 2, and the hint timings below are
 * worked out from that total of 8.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "gameplay/controllers/HintTimeline.h"
#include "gameplay/interfaces/ICollectionStore.h"
#include "gameplay/interfaces/IDotEffect.h"
#include "gameplay/interfaces/ILevelHost.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelTemplate.h"
#include "tests/gameplay/LevelFixtures.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Vector3;
using Ostrel::Core::Edge;
using Ostrel::Core::Level;
using Ostrel::Core::LevelRecord;

// Records the hint marker calls of one host. Two instances are installed, so a test can tell
// whether a hint went to the classic or the challenge side.
struct FakeHost : Ostrel::Core::ILevelHost {
    std::vector<Level*> watched;
    int starts = 0, stops = 0;
    std::vector<float> restartTimes;
    // One entry per restart, holding the position count of each edge's line at that moment.
    std::vector<std::vector<int>> linesAtRestart;
    Vector3 lastPosition;
    int collected = 0;

    void StartHintEffect(Vector3 p) override {
        ++starts;
        lastPosition = p;
    }
    void UpdateHintEffect(Vector3 p) override { lastPosition = p; }
    // The lines are counted inside the call, because the cycle that is starting draws on them
    // again at once. The watched list must hold a level by then, since front() of an empty vector
    // is undefined.
    void RestartHintEffect(Vector3 p) override {
        restartTimes.push_back(Engine::Time::CurrentTime());
        lastPosition = p;
        std::vector<int> counts;
        for (auto& e : watched.front()->listEdges) counts.push_back(e->lineRenderer->positionCount());
        linesAtRestart.push_back(counts);
    }
    void StopHintEffect() override { ++stops; }
    int GetLevelCollected() const override { return collected; }
};

struct FakeStore : Ostrel::Core::ICollectionStore {
    std::vector<std::pair<int, bool>> cards;
    void Set_CollectionCard(int index, bool value) override { cards.emplace_back(index, value); }
};

// One instance can serve several points, so its counters add up over them: two points with the
// effect give two clears.
struct FakeDot : Ostrel::Core::IDotEffect {
    std::shared_ptr<Engine::Material> watchedMaterial;
    // The alpha is noted during the call, which proves the order of steps; a look at the material
    // afterwards would show only its final state.
    std::vector<float> materialAlphaAtColour;
    int clears = 0, dotsCleared = 0;
    void PlayEffect() override {}
    void StopEffect() override {}
    void ClearEffect() override { ++clears; }
    void ClearDot() override { ++dotsCleared; }
    void SetDotColor(Engine::Color) override { materialAlphaAtColour.push_back(watchedMaterial->color.a); }
};

class LevelTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Ostrel::Core::ILevelHost::SetClassic(&host);
        Ostrel::Core::ILevelHost::SetChallenge(&challengeHost);
        Ostrel::Core::ICollectionStore::SetInstance(&store);
    }
    // A test's installer captures a FakeDot on its own stack, which is gone by now, so the
    // installer is removed before another test can call it.
    void TearDown() override {
        Ostrel::Core::IDotEffect::SetInstaller(nullptr);
        WorldFixture::TearDown();
    }
    // Both fakes watch the level built last. A test that builds a second level therefore has its
    // restarts counted on that one.
    Level* Build(const LevelRecord& record) {
        Level* level = Ostrel::Core::LevelTemplate::Build(record)->GetComponent<Level>();
        host.watched = {level};
        challengeHost.watched = {level};
        return level;
    }

    FakeHost host;
    FakeHost challengeHost;
    FakeStore store;
};

TEST_F(LevelTest, Level_CountsFinishedEdgesAndRecountsLiveEdgesOnReset) {
    Level* level = Build(Testing::SquareRecord());
    EXPECT_EQ(level->edgeCountLeft, 4);
    // Five finishes on four edges: the count stops at 0 and does not go to -1.
    for (int i = 0; i < 5; ++i) level->FinishOneLine();
    EXPECT_EQ(level->edgeCountLeft, 0);
    EXPECT_TRUE(level->IsWin());
    // Destroyed at once rather than at the end of the frame, so that ResetLevel, called in this
    // same frame, already finds three live edges.
    Engine::Object::DestroyImmediate(level->listEdges[2]->gameObject());
    level->StartDrawLevel({1, 1, 0});
    level->ResetLevel();
    EXPECT_EQ(level->edgeCountLeft, 3);
    EXPECT_FALSE(level->pencilObject->activeSelf());
}

// A cycle is the drawing time plus the rest: 8 / 4 + 0.8 = 2.8 s.
TEST_F(LevelTest, Level_HintCyclesEveryTwoPointEightSecondsForLengthEightAtSpeedFour) {
    Level* level = Build(Testing::SquareRecord());
    ASSERT_NEAR(level->listEdges[0]->totalLength * 4, 8.0f, 1e-4f);
    level->PlayHintNormal(4, 0.8f);
    EXPECT_EQ(host.starts, 1);
    EXPECT_EQ(host.lastPosition, Vector3(0, 0, 0));
    EXPECT_TRUE(level->PlayingHint());

    // Edges 0 and 1 use up 4 of the 5 units, which leaves 1 unit on edge 2. That edge runs back
    // along y = 2, so the marker is at (1, 2).
    Seconds(1.25f);  // 5 units drawn: edges 0 and 1 behind, edge 2 half filled
    EXPECT_EQ(level->currentHintIndex, 2);
    EXPECT_NEAR(level->hintEffectPos.x, 1.0f, 0.05f);
    EXPECT_NEAR(level->hintEffectPos.y, 2.0f, 1e-4f);

    Seconds(1.25f);  // 2.5 s: at rest with the whole path drawn
    // An index equal to the number of edges means the path is complete and the hint is resting.
    EXPECT_EQ(level->currentHintIndex, 4);
    EXPECT_NEAR(level->hintEffectPos.y, 0.0f, 0.05f);
    for (auto& e : level->listEdges) EXPECT_GE(e->lineRenderer->positionCount(), e->pointCount);
    EXPECT_TRUE(host.restartTimes.empty());

    Seconds(3.4f);  // to 5.9 s: two more cycles have begun
    ASSERT_EQ(host.restartTimes.size(), 2u);
    EXPECT_NEAR(host.restartTimes[0], 2.8f, 0.02f);
    EXPECT_NEAR(host.restartTimes[1], 5.6f, 0.02f);
    // The old lines must already be empty when the host hears of the restart, or the marker would
    // jump to the start with the finished path still showing.
    for (const auto& counts : host.linesAtRestart) EXPECT_EQ(counts, std::vector<int>(4, 0));
    EXPECT_EQ(host.lastPosition.y, 0.0f);
    // The third cycle began at 5.6 s, so at 5.9 s it has run 0.3 s at speed 4, which is 1.2 units
    // along edge 0.
    EXPECT_NEAR(host.lastPosition.x, 1.2f, 0.05f);
    EXPECT_EQ(challengeHost.starts, 0);
}

TEST_F(LevelTest, Level_StoppingTheHintAlwaysHidesTheMarkerButClearsOnlyARunningHint) {
    Level* level = Build(Testing::SquareRecord());
    Edge* edge = level->listEdges[0];
    edge->DrawFirstTime({1, 0, 0}, level->listPoints[0]);
    const int drawn = edge->lineRenderer->positionCount();
    // No hint is running, so the player's own stroke must survive, though the host is still told
    // to stop.
    level->StopHintNormal();
    EXPECT_EQ(host.stops, 1);
    EXPECT_EQ(edge->lineRenderer->positionCount(), drawn);

    level->PlayHintChallenge(3, 0.8f);
    Seconds(0.5f);
    EXPECT_EQ(challengeHost.starts, 1);
    EXPECT_GT(edge->lineRenderer->positionCount(), 0);
    level->StopHintChallenge();
    EXPECT_EQ(challengeHost.stops, 1);
    EXPECT_FALSE(level->PlayingHint());
    EXPECT_EQ(edge->lineRenderer->positionCount(), 0);
    // Further frames must not bring the line back, which shows that the hint has stopped drawing
    // and was not just cleared once.
    Seconds(0.2f);
    EXPECT_EQ(edge->lineRenderer->positionCount(), 0);
}

TEST_F(LevelTest, Level_HintPassingAShortEdgeInOneUpdateFillsTheNextWithinItsSamples) {
    LevelRecord record = Testing::SquareRecord();
    Level* level = Build(record);
    level->PlayHintNormal(4, 0.8f);
    // HintUpdate takes the distance along the path and is called directly here, to make a jump
    // that ordinary frames would not.
    level->HintUpdate(1.9f);
    // The index moves on by one edge only, from 0 to 1, so edge 1 is asked for (4.5 - 2) / 2 =
    // 1.25 of its length. Line and marker must stop at its last sample instead of reading past it.
    level->HintUpdate(4.5f);  // passes all of edge 1 at once: edge 1 asked for a fill above 1
    EXPECT_EQ(level->currentHintIndex, 1);
    EXPECT_GT(level->currentHintProgress, 1.0f);
    Edge* second = level->listEdges[1];
    EXPECT_EQ(second->lineRenderer->positionCount(), second->pointCount);
    EXPECT_EQ(level->hintEffectPos, second->pointsInLine.back());
}

// The numbers are those of the square's hint: 8 units of path plus a rest worth 0.8 * 4 = 3.2 give
// 11.2 over 2.8 s, a slope of 4 per second.
TEST(HintTimeline, ValueRunsLinearlyAndRestartsEachCycle) {
    Ostrel::Core::HintTimeline timeline;
    timeline.Start(0, 11.2f, 2.8f);
    EXPECT_NEAR(timeline.Advance(1.0f), 4.0f, 1e-5f);
    EXPECT_NEAR(timeline.Advance(1.7f), 10.8f, 1e-4f);
    // 2.9 s in all is 0.1 s into the second cycle, hence 0.4. Once stopped, Advance keeps
    // returning that value.
    EXPECT_NEAR(timeline.Advance(0.2f), 0.4f, 1e-4f);
    timeline.Stop();
    EXPECT_NEAR(timeline.Advance(1.0f), 0.4f, 1e-4f);
}

TEST_F(LevelTest, Level_LineMaterialScalesTheTextureOnlyWhenAsked) {
    Level* level = Build(Testing::SquareRecord());
    auto pen = std::make_shared<Engine::Material>();
    pen->mainTextureScale = {2, 3};
    level->SetLineMaterial(pen, false);
    EXPECT_EQ(pen->mainTextureScale, Engine::Vector2(2, 3));
    level->SetLineMaterial(pen, true);
    // The scale is replaced, not multiplied: (2, 3) becomes (5, 1).
    EXPECT_FLOAT_EQ(pen->mainTextureScale.x, 5.0f);
    EXPECT_FLOAT_EQ(pen->mainTextureScale.y, 1.0f);
    for (auto& e : level->listEdges) {
        EXPECT_EQ(e->lineRenderer->sharedMaterial, pen);
        EXPECT_EQ(e->lineRenderer->startColor, Engine::Color::White());
    }
    level->SetLineScale(1.5f);
    EXPECT_FLOAT_EQ(level->listEdges[3]->lineRenderer->startWidth, 0.3f);
}

TEST_F(LevelTest, Level_DotColoursFollowAFadeWithAnOpaqueDotMaterial) {
    FakeDot dot;
    Ostrel::Core::IDotEffect::SetInstaller([&dot](Engine::GameObject*) { return &dot; });
    LevelRecord record = Testing::SquareRecord();
    record.challenge = true;
    record.points[0].effect = true;
    record.points[2].effect = true;
    Level* level = Build(record);
    // Needed before any colour call, because SetDotColor reads through this pointer.
    dot.watchedMaterial = level->dotMaterial;

    level->FadeLevel();
    Seconds(1.05f);
    EXPECT_EQ(level->dotMaterial->color.a, 0.0f);
    level->SetLineMaterial(Engine::Color::Red(), std::make_shared<Engine::Material>(), true);
    // The fade left the material at alpha 0, so it must be made opaque before the dots are
    // coloured. Each of the two effect points sees 1.
    EXPECT_EQ(dot.materialAlphaAtColour, std::vector<float>({1.0f, 1.0f}));

    level->FadeLevel();
    Seconds(1.05f);
    level->OnlySetDotColor(Engine::Color::Blue());
    // The blue goes to the dots alone; the shared material returns to opaque white.
    EXPECT_EQ(level->dotMaterial->color, Engine::Color::White());

    level->PlayHintChallenge(3, 0.8f);
    EXPECT_EQ(dot.clears, 2);
    level->DisableChallengeLevel();
    EXPECT_EQ(dot.dotsCleared, 2);
    EXPECT_FALSE(level->container->gameObject()->activeSelf());
}

TEST_F(LevelTest, Level_SpecialWinShowsTheFinishedPictureAndStoresTheCard) {
    LevelRecord record = Testing::SquareRecord();
    record.specialLevel = true;
    record.buildGrey = false;
    record.greyEdges.clear();
    record.baseImage = Ostrel::Core::PictureRecord{"sprites/levels/cat", {0, 0.5f, 0}, {0.8f, 0.8f, 1}};
    record.completeImage = Ostrel::Core::PictureRecord{"sprites/levels/cat_done", {0, 0.5f, 0}, {1, 1, 1}};
    host.collected = 4;
    Level* level = Build(record);
    level->StartDrawLevel({0, 0, 0});
    level->LevelHandleWhenWin();
    // The card index is the host's collected count, 4 here.
    EXPECT_EQ(store.cards, (std::vector<std::pair<int, bool>>{{4, true}}));
    EXPECT_FALSE(level->pencilObject->activeSelf());
    EXPECT_FALSE(level->baseImage->gameObject()->activeSelf());
    EXPECT_FALSE(level->container->gameObject()->activeSelf());
    EXPECT_TRUE(level->completedHolder->gameObject()->activeSelf());
    // The finished picture takes the base picture's scale, 0.8, over the 1 in its own record, so
    // the swap does not change the size.
    EXPECT_EQ(level->completeImage->transform()->localScale(), Vector3(0.8f, 0.8f, 1));

    // Without a finished picture a win stores no card and leaves the drawing visible.
    record.completeImage.reset();
    Level* plain = Build(record);
    plain->LevelHandleWhenWin();
    EXPECT_EQ(store.cards.size(), 1u);
    EXPECT_TRUE(plain->container->gameObject()->activeSelf());
}

// One update goes half way, turning about the origin. From (1, 0) to (0, 1) that is 45 degrees at
// radius 1, about (0.707, 0.707), where a straight line would give (0.5, 0.5). A start at the
// origin has no direction, so that case goes straight.
TEST_F(LevelTest, Level_PenClosesHalfTheGapAlongTheArc) {
    Level* level = Build(Testing::SquareRecord());
    struct {
        Vector3 from, to, expected;
    } cases[] = {
        {{2, 0, 0}, {4, 0, 0}, {3, 0, 0}},
        {{1, 0, 0}, {0, 1, 0}, {std::sqrt(0.5f), std::sqrt(0.5f), 0}},
        {{0, 0, 0}, {2, 2, 0}, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        level->StartDrawLevel(c.from);
        EXPECT_TRUE(level->pencilObject->activeSelf());
        level->UpdatePencil(c.to);
        Vector3 p = level->pencilTransform->position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    }
    level->pencilTransform->GetChild(0)->SetLocalPosition({0.1f, 0.1f, 0});
    level->PlayPenNoti();
    level->StopPenNoti();
    // Stopping must bring the pen picture back to its holder, whatever offset it had.
    EXPECT_EQ(level->pencilTransform->GetChild(0)->localPosition(), Vector3(0, 0, 0));
}

// A level with a grey outline is tinted through the outline's material; one without it, through
// its picture.
TEST_F(LevelTest, Level_ColourGoesToTheOutlineMaterialOrThePicture) {
    LevelRecord record = Testing::SquareRecord();
    Level* grey = Build(record);
    grey->SetLevelColor(Engine::Color::Green());
    EXPECT_EQ(grey->greyMaterial->color, Engine::Color::Green());

    record.buildGrey = false;
    record.baseImage = Ostrel::Core::PictureRecord{"sprites/levels/cat", {}, {1, 1, 1}};
    Level* picture = Build(record);
    picture->SetLevelColor(Engine::Color::Blue());
    EXPECT_EQ(picture->baseImage->color, Engine::Color::Blue());
    picture->FadeLevel();
    Seconds(1.05f);
    EXPECT_EQ(picture->baseImage->color.a, 0.0f);
}

}  // namespace
