#include <gtest/gtest.h>

#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIRenderer.h"
#include "tests/support/WorldFixture.h"

namespace {

namespace UI = Engine::UI;
using Engine::Color32;

constexpr int kW = 540, kH = 960;  // half the 1080x1920 reference: one UI unit is half a pixel

class UIScreenshot : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto* camGo = Engine::GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        auto* cam = camGo->AddComponent<Engine::Camera>();
        cam->backgroundColor = Engine::Color::Black();
        canvas = UI::NewCanvas("c", 0);
    }
    Engine::Canvas* canvas = nullptr;
};

TEST_F(UIScreenshot, HalfFilledImageIsHalfDrawnAndLabelBoxHoldsText) {
    auto* bar = UI::NewImage("bar", canvas->transform(), {800, 100}, Engine::Color::Red());
    UI::Place(bar->gameObject(), {0.5f, 0.5f}, {0, 400}, {800, 100});
    bar->type = Engine::ImageType::Filled;
    bar->fillMethod = Engine::FillMethod::Horizontal;
    bar->SetFillAmount(0.5f);
    auto* label = UI::NewLabel("l", canvas->transform(), {800, 200}, "Level 12", 120, Engine::FontStyle::Bold,
                               Engine::Color::White());
    UI::Place(label->gameObject(), {0.5f, 0.5f}, {0, -300}, {800, 200});
    Frames(1);

    Engine::OffscreenRenderer off(kW, kH);
    ASSERT_TRUE(off.ok());
    off.RenderWorld();
    // The bar spans x 70..470 in pixels at y 960/2 - 200 = 280; its left half is red.
    EXPECT_EQ(off.GetPixel(120, 280).r, 255);
    EXPECT_EQ(off.GetPixel(260, 280).r, 255);
    EXPECT_LT(off.GetPixel(290, 280).r, 10);
    EXPECT_LT(off.GetPixel(440, 280).r, 10);

    int lit = 0, outside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; x += 2) {
            bool inBox = x >= 70 && x < 470 && y >= 580 && y < 680;
            bool on = off.GetPixel(x, y).g > 128;
            if (on && inBox) ++lit;
            if (on && !inBox && !(y >= 250 && y < 310)) ++outside;
        }
    EXPECT_GT(lit, 300);
    EXPECT_EQ(outside, 0);

    // Drawing the same label again makes no new glyph textures.
    int made = Engine::UIRenderer::TextTexturesMade();
    off.RenderWorld();
    EXPECT_EQ(Engine::UIRenderer::TextTexturesMade(), made);
    label->SetText("Level 13");
    off.RenderWorld();
    EXPECT_GT(Engine::UIRenderer::TextTexturesMade(), made);
}

// A pill-shaped bar with a border fills as a shorter pill: the filled part's right end is as
// round as the left, not the straight cut through a stretched picture.
TEST_F(UIScreenshot, BorderedFillKeepsRoundEndsAtHalf) {
    Engine::Sprite::SetDecodeOnLoad(true);
    auto* bar = UI::NewImage("bar", canvas->transform(), {800, 100}, Engine::Color::Red(),
                             Engine::Sprite::Load("sprites/endlevel/bar"));
    ASSERT_NE(bar->sprite, nullptr);
    UI::Place(bar->gameObject(), {0.5f, 0.5f}, {0, 400}, {800, 100});
    bar->type = Engine::ImageType::Filled;
    bar->fillMethod = Engine::FillMethod::Horizontal;
    for (float& b : bar->border) b = 24;
    bar->SetFillAmount(0.5f);
    Frames(1);

    Engine::OffscreenRenderer off(kW, kH);
    ASSERT_TRUE(off.ok());
    off.RenderWorld();
    // The filled part spans x 70..270 and y 255..305 in pixels; its corners are cut round.
    for (int x : {71, 268}) {
        EXPECT_LT(off.GetPixel(x, 256).r, 100) << "corner at x " << x;
        EXPECT_GT(off.GetPixel(x, 280).r, 200) << "end at x " << x;
    }
    EXPECT_GT(off.GetPixel(170, 256).r, 200);
    EXPECT_LT(off.GetPixel(290, 280).r, 10);
}

// A canvas inside another hides what it holds while its component is disabled: nothing drawn,
// nothing hit. Enabled again, its tree is back.
TEST_F(UIScreenshot, DisabledNestedCanvasHidesItsTreeFromDrawAndTouch) {
    Engine::Canvas* sheet = UI::NewCanvas("sheet", 0, canvas->transform());
    UI::Fill(sheet->gameObject());
    auto* panel = UI::NewImage("panel", sheet->transform(), {600, 600}, Engine::Color::Red());
    UI::Place(panel->gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 600});
    panel->raycastTarget = true;
    Engine::OffscreenRenderer off(kW, kH);
    ASSERT_TRUE(off.ok());
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        sheet->SetEnabled(on);
        Frames(1);
        off.RenderWorld();
        EXPECT_EQ(off.GetPixel(kW / 2, kH / 2).r > 128, on);
        EXPECT_EQ(Engine::EventSystem::Raycast({kW / 2.0f, kH / 2.0f}) == panel, on);
    }
}

// The renderer keeps each canvas's tree between frames; every change to the tree shows in the next
// frame: a new child, a new sibling order, a hidden or destroyed object, a parent turned and scaled.
TEST_F(UIScreenshot, TreeChangesShowInTheNextFrame) {
    auto* back = UI::NewImage("back", canvas->transform(), {600, 600}, Engine::Color::Red());
    UI::Place(back->gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 600});
    Engine::OffscreenRenderer off(kW, kH);
    ASSERT_TRUE(off.ok());
    auto centre = [&] {
        Frames(1);
        off.RenderWorld();
        Color32 c = off.GetPixel(kW / 2, kH / 2);
        return c.b > 128 ? 'b' : c.r > 128 ? 'r' : '-';
    };
    EXPECT_EQ(centre(), 'r');
    auto* front = UI::NewImage("front", canvas->transform(), {200, 200}, Engine::Color::Blue());
    UI::Place(front->gameObject(), {0.5f, 0.5f}, {0, 0}, {200, 200});
    EXPECT_EQ(centre(), 'b');
    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(centre(), 'r');
    front->transform()->SetAsLastSibling();
    front->gameObject()->SetActive(false);
    EXPECT_EQ(centre(), 'r');
    front->gameObject()->SetActive(true);
    EXPECT_EQ(centre(), 'b');
    Engine::Object::Destroy(front->gameObject());
    EXPECT_EQ(centre(), 'r');
    back->gameObject()->SetActive(false);
    EXPECT_EQ(centre(), '-');

    // A child of a turned, scaled parent lands where the transforms put it: 100 units right of the
    // parent turned a quarter left is 200 units up at scale 2, 100 pixels above the centre.
    auto* pivot = UI::NewImage("pivot", canvas->transform(), {10, 10}, Engine::Color::Black());
    UI::Place(pivot->gameObject(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    pivot->transform()->SetLocalScale({2, 2, 1});
    pivot->transform()->SetLocalRotation(Engine::Quaternion::Euler({0, 0, 90}));
    auto* dot = UI::NewImage("dot", pivot->transform(), {20, 20}, Engine::Color::Blue());
    UI::Place(dot->gameObject(), {0.5f, 0.5f}, {100, 0}, {20, 20});
    Frames(1);
    off.RenderWorld();
    EXPECT_GT(off.GetPixel(kW / 2, kH / 2 - 100).b, 128);
    EXPECT_LT(off.GetPixel(kW / 2 + 100, kH / 2).b, 128);
    EXPECT_LT(off.GetPixel(kW / 2, kH / 2 - 125).b, 128);
}

}  // namespace
