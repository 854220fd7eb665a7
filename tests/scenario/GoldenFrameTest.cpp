#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/utils/RandomSource.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/DataManager.h"
#include "screens/endlevel/EndgameBox.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/PlaySceneFixture.h"

namespace {

using Ostrel::Manager::DataManager;

// A few frames of the game compared with committed pictures, so a change of the look that was
// not meant fails here.
class GoldenFrameTest : public Testing::PlaySceneFixture {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    void SetUp() override {
        PlaySceneFixture::SetUp();
        Engine::Sprite::SetDecodeOnLoad(true);
        Vantix::RandomSource::SetSeed(7);
        Engine::Screen::SetSize(kWidth, kHeight);
        Engine::Canvas::SetScreenSize(kWidth, kHeight);
    }
};

// The first classic level half drawn: the HUD, the figure, the line so far and the pen with its
// point on the line's end.
TEST_F(GoldenFrameTest, PlayScreenHalfwayThroughTheFirstLevel) {
    ASSERT_NE(LoadScene<Ostrel::Manager::GameController>(3), nullptr);
    std::vector<Engine::Vector2> path = Path();
    Draw(path, path.size() / 2);
    ASSERT_EQ(c->gamePhase, Ostrel::OEnum::GamePhase::Playing);
    Frames(20);  // the pen catches up with the finger
    Engine::OffscreenRenderer off(kWidth, kHeight);
    ASSERT_TRUE(off.ok());
    off.RenderWorld();
    EXPECT_TRUE(Testing::MatchesGolden(off, "play-halfway"));
}

// The end screen of the third level at rest: the header, the chest two thirds full, both tracks
// and Next.
TEST_F(GoldenFrameTest, EndScreenAtRest) {
    DataManager::Set_CurrentLevel(2);
    DataManager::Set_LevelChestPoint(1);
    DataManager::Plus_PassLevel(2);
    ASSERT_NE(LoadScene<Ostrel::Manager::GameController>(3), nullptr);
    DataManager::Plus_PassLevel(1);
    auto* end = Vantix::ScreenManager::OpenScreen<Ostrel::Box::EndgameBox>();
    ASSERT_NE(end, nullptr);
    Seconds(4.0f);
    ASSERT_FALSE(end->block->activeSelf());
    Engine::OffscreenRenderer off(kWidth, kHeight);
    ASSERT_TRUE(off.ok());
    off.RenderWorld();
    EXPECT_TRUE(Testing::MatchesGolden(off, "end-screen"));
}

}  // namespace
