/*
 * Runs two frame rate displays at the fixture's steady 90 frames a second and checks their text,
 * and for the second one also size, colour and drawing order. The displays update as frames pass,
 * so time is advanced before each reading.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/widgets/FPSDisplay.h"
#include "framework/widgets/VantixFPSDisplay.h"
#include "tests/support/WorldFixture.h"

namespace {

class FPSDisplayTest : public Testing::WorldFixture {};

TEST_F(FPSDisplayTest, TemplateLabelShowsOneSampleAFrequencyWithOnePrefix) {
    FPSDisplay* display = nullptr;
    {
        Engine::World::ConstructionScope scope;
        Engine::Label* label = Engine::UI::NewLabel("fps", nullptr, {300, 80}, "");
        display = label->gameObject()->AddComponent<FPSDisplay>();
        // The label is assigned before the scope closes, so the component has it before any frame
        // runs.
        display->fpsText = label;
    }
    // Half a second is too short for a sample, so the text stays empty; after 1.1 s in all there
    // is one.
    Seconds(0.5f);
    EXPECT_EQ(display->fpsText->text(), "");
    Seconds(0.6f);
    EXPECT_EQ(display->fpsText->text(), "FPS: 90");
}

TEST_F(FPSDisplayTest, FrameworkReadOutIsDrawnOverEverythingAndColouredByTheRate) {
    Engine::Screen::SetSize(1080, 1920);
    // A rival canvas with a high order, which the display has to exceed.
    Engine::UI::NewCanvas("screen", 500);
    auto* display = Engine::GameObject::Create("FPS")->AddComponent<Vantix::FPSDisplay>();
    display->option = Vantix::Systems::OptionColor::PerformanceView;
    Seconds(1.0f);
    Engine::Label* line = display->TimeLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "11.1 ms (90 fps)");
    // 0.03 x 1920 = 57.6, cut to 57.
    EXPECT_EQ(line->fontSize, 57);  // 3 % of the screen's height
    EXPECT_EQ(line->color, display->GoodPerformance);
    EXPECT_EQ(display->SceneLine()->text().rfind("Scene: ", 0), 0u);
    int highest = 0;
    // Leaves out the display's own canvas, which could not be above itself.
    for (Engine::Canvas* c : Engine::Canvas::ActiveCanvases())
        if (c != line->canvas()) highest = std::max(highest, c->sortingOrder);
    EXPECT_GT(line->canvas()->sortingOrder, highest);
    display->option = Vantix::Systems::OptionColor::Color;
    Frames(1);
    EXPECT_EQ(line->color, display->_color);
}

}  // namespace
