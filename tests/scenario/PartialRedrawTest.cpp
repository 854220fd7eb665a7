#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/Input.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/base/Log.h"
#include "engine/render/DrawDamage.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "gameplay/controllers/GameController.h"
#include "tests/support/PlaySceneFixture.h"

namespace {

using Ostrel::Manager::GameController;

// The software window redraws only where the draw list changed. Its picture must stay the one a
// whole redraw makes, on the real classic screen: idle with its drifting background, under a
// stroke, and through the win.
class PartialRedrawTest : public Testing::PlaySceneFixture {
protected:
    static constexpr int kW = 540, kH = 960;

    void SetUp() override {
        PlaySceneFixture::SetUp();
        Engine::Screen::SetSize(kW, kH);
        Engine::Canvas::SetScreenSize(kW, kH);
    }

    // Draws the frame into the kept picture where it changed; every few frames draws it whole on
    // top and counts the pixels that this changed (one renderer, as the window has).
    void Frame(bool compare) {
        Engine::FrameLoop::Step(kDelta);
        Engine::RenderPipeline::Build(list, kW, kH);
        if (damage.Compare(list, areas)) {
            kept.Draw(list, areas);
            ++partial;
        } else {
            kept.Draw(list);
        }
        if (!compare) return;
        before.resize(static_cast<size_t>(kW) * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) before[static_cast<size_t>(y) * kW + x] = kept.GetPixel(x, y);
        kept.Draw(list);
        int differ = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (kept.GetPixel(x, y) != before[static_cast<size_t>(y) * kW + x] && differ++ == 0)
                    first = Engine::Format("({0}, {1}) at {2:F3} s", x, y, Now());
        worst = std::max(worst, differ);
        ++compared;
    }

    Engine::DrawList list;
    Engine::DrawDamage damage;
    std::vector<Engine::Rect> areas;
    Engine::OffscreenRenderer kept{kW, kH};
    std::vector<Engine::Color32> before;
    int partial = 0, compared = 0, worst = 0;
    std::string first;
};

TEST_F(PartialRedrawTest, ClassicScreen_KeptPictureMatchesAWholeRedraw) {
    LoadScene<GameController>(3);
    ASSERT_NE(c, nullptr);
    int frame = 0;
    for (; frame < 150; ++frame) Frame(frame % 10 == 0);
    std::vector<Engine::Vector2> path = Path();
    Engine::Input::QueuePointer(0, path[0], Engine::PointerPhase::Down);
    for (size_t i = 1; i < path.size(); ++i, ++frame) {
        Engine::Input::QueuePointer(0, path[i], Engine::PointerPhase::Move);
        Frame(frame % 7 == 0);
    }
    Engine::Input::QueuePointer(0, path.back(), Engine::PointerPhase::Up);
    for (int end = 0; end < 150; ++end, ++frame) Frame(end % 10 == 0);
    EXPECT_GT(partial, frame / 2) << "most frames should redraw only what changed";
    EXPECT_GE(compared, 30);
    EXPECT_EQ(worst, 0) << "first different pixel " << first;
}

}  // namespace
