#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/LevelFile.h"
#include "gameplay/level/LevelInBox.h"
#include "tests/support/WorldFixture.h"

namespace {

using Ostrel::Core::Edge;
using Ostrel::Core::LevelInBox;

class LevelInBoxTest : public Testing::WorldFixture {
protected:
    // The shipped guide figure, its path cut to five edges, away from the origin and scaled, as
    // its screen places it.
    void SetUp() override {
        WorldFixture::SetUp();
        auto record = Ostrel::Core::LevelFile::Load("levels/Guide");
        ASSERT_TRUE(record);
        ASSERT_GE(record->hintEdges.size(), 5u);
        record->hintEdges.resize(5);
        record->hintCheckPoints.resize(5);
        demo = LevelInBox::Build(*record);
        demo->transform()->SetPosition({100, 0, 0});
        demo->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        demo->hintMaterial = std::make_shared<Engine::Material>();
        demo->correctMaterial = std::make_shared<Engine::Material>();
    }
    int Drawn(int k) const {
        Edge* e = demo->hintEdges[static_cast<size_t>(k)].Get();
        return e->lineRenderer->positionCount();
    }
    bool AllIn(const std::shared_ptr<Engine::Material>& m) const {
        for (const auto& ref : demo->listEdges)
            if (ref->lineRenderer->sharedMaterial != m) return false;
        return true;
    }
    // Seconds since PlayHint, on the stepped clock.
    void At(float t) { Seconds(t - elapsed), elapsed = t; }

    LevelInBox* demo = nullptr;
    float elapsed = 0;
};

// At (5, 0.5) each of five edges takes 1 s, the path turns correct at 5 s, and at 5.5 s the next
// cycle clears it and starts again; the hand follows the pen tip wherever the figure stands.
TEST_F(LevelInBoxTest, FiveEdgesAtFiveAndAHalf_OneSecondEachCorrectAtFiveClearedAtFiveAndAHalf) {
    demo->PlayHint(5.0f, 0.5f);
    EXPECT_TRUE(demo->handObject->activeSelf());
    for (int k = 0; k < 5; ++k) {
        At(k + 0.5f);
        EXPECT_GT(Drawn(k), 0) << "edge " << k << " is being drawn";
        if (k + 1 < 5) {
            EXPECT_EQ(Drawn(k + 1), 0) << "edge " << k + 1 << " waits its second";
        }
        EXPECT_TRUE(AllIn(demo->hintMaterial));
        const Engine::Vector3 hand = demo->handTransform->position();
        EXPECT_NEAR(hand.x, 100, 1.1f) << "the hand stays on the figure";
    }
    At(4.95f);
    EXPECT_TRUE(AllIn(demo->hintMaterial));
    At(5.05f);
    EXPECT_TRUE(AllIn(demo->correctMaterial));
    At(5.45f);
    for (int k = 0; k < 5; ++k) EXPECT_GT(Drawn(k), 0) << "the finished path rests";
    At(5.6f);
    for (int k = 1; k < 5; ++k) EXPECT_EQ(Drawn(k), 0) << "a new cycle clears edge " << k;
    EXPECT_TRUE(AllIn(demo->hintMaterial));
}

// Stopped in the rest, the lines go and the hand hides; the edges keep the correct material
// until the next PlayHint, and nothing moves afterwards.
TEST_F(LevelInBoxTest, StopHintInTheRest_ClearsTheLinesHidesTheHandKeepsTheMaterial) {
    demo->PlayHint(5.0f, 0.5f);
    At(5.2f);
    demo->StopHint();
    At(7.0f);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Drawn(k), 0);
    EXPECT_FALSE(demo->handObject->activeSelf());
    EXPECT_FALSE(demo->PlayingHint());
    EXPECT_TRUE(AllIn(demo->correctMaterial));
    demo->PlayHint(5.0f, 0.5f);
    EXPECT_TRUE(AllIn(demo->hintMaterial));
}

}  // namespace
