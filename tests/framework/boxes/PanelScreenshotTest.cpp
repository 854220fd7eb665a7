/*
 * Renders a world offscreen and compares single pixels with the expected colours, to prove that a
 * panel's opening animation is visible on screen and not just present in its transform. The
 * camera, the card and its effects are built by hand. One frame is drawn halfway through and one
 * after the end. Sample points follow the card's current scale and position, so the test does not
 * depend on an exact frame time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/boxes/UIPanelAnimation.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Color32;
using Vantix::Tweening::UIPanelAnimation;
namespace Panel = Vantix::Tweening::Panel;

constexpr int kWidth = 540, kHeight = 960;
// An orthographic size of 5 is half the view height, so 10 units fill 960 pixels: 96 pixels per
// unit.
constexpr float kPpu = kHeight / 10.0f;  // camera size 5
constexpr Engine::Color kBackground{0.1f, 0.1f, 0.15f, 1};
constexpr Engine::Color kCard{0.95f, 0.8f, 0.3f, 1};

// Maps a world point to its pixel, with the world origin at the image centre and y turned over
// because rows count downwards. For example (1.9, 2.4) gives column 452 and row 249.
Color32 At(const Engine::OffscreenRenderer& off, float wx, float wy) {
    return off.GetPixel(static_cast<int>(std::floor(kWidth / 2.0f + wx * kPpu)),
                        static_cast<int>(std::floor(kHeight / 2.0f - wy * kPpu)));
}
// Allows three steps per channel for rounding in the renderer; alpha is not compared.
bool Near(Color32 got, Engine::Color want) {
    Color32 w = want;
    return std::abs(got.r - w.r) <= 3 && std::abs(got.g - w.g) <= 3 && std::abs(got.b - w.b) <= 3;
}

using PanelScreenshot = Testing::WorldFixture;

// A 4x5 card that grows from nothing and rises from below as its screen opens. Halfway through
// the opening it is drawn smaller and lower than when open; the frame is kept as
// panel-mid-open.png in the test temporary folder.
TEST_F(PanelScreenshot, MidOpeningShowsThePanelPartWayIn) {
    auto* camGo = Engine::GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Engine::Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = kBackground;

    auto* box = Engine::GameObject::Create("box");
    // Kept inactive while the effects are added, since enabling the box is what starts the
    // opening.
    box->SetActive(false);
    auto* card = Engine::GameObject::Create("card", box->transform())->transform();
    auto* face = Engine::GameObject::Create("face", card);
    // The 4x5 size sits on a child, leaving the card's own scale free to run from 0 to 1.
    face->transform()->SetLocalScale({4, 5, 1});
    auto* sprite = face->AddComponent<Engine::SpriteRenderer>();
    sprite->sprite = Engine::Sprite::Load("sprites/engine/square");
    sprite->color = kCard;
    auto* anim = box->AddComponent<UIPanelAnimation>();
    auto& grow = anim->Add<Panel::Scale>();
    grow.target = card;
    grow.StartValue = 0;
    grow.EndValue = 1;
    grow.Duration = 0.5f;
    grow.Ease = Engine::Ease::Linear;
    auto& rise = anim->Add<Panel::LocalMove>();
    rise.target = card;
    rise.StartValue = {0, -4, 0};
    rise.EndValue = {0, 0, 0};
    rise.Duration = 0.5f;
    rise.Ease = Engine::Ease::Linear;

    box->SetActive(true);
    Seconds(0.25f);
    float s = card->localScale().x;
    float y = card->localPosition().y;
    // Wide bounds around the expected 0.5; they only ensure that the card is really part way.
    ASSERT_GT(s, 0.3f);
    ASSERT_LT(s, 0.95f);

    Engine::OffscreenRenderer off(kWidth, kHeight);
    ASSERT_TRUE(off.ok());
    off.RenderWorld();
    off.SavePng(::testing::TempDir() + "panel-mid-open.png");
    EXPECT_TRUE(Near(At(off, 0, y), kCard));
    // The half height is 2.5 times the scale. At s = 0.5 and y = -2 the top edge is at -0.75, so
    // the samples fall at -0.80 and -0.70, about five pixels to either side.
    EXPECT_TRUE(Near(At(off, 0, y + 2.5f * s - 0.05f), kCard));  // just inside its top edge now
    EXPECT_TRUE(Near(At(off, 0, y + 2.5f * s + 0.05f), kBackground));
    EXPECT_TRUE(Near(At(off, 1.9f, 2.4f), kBackground));  // a corner of the open card: not yet reached

    // Brings the total to 0.55 s, past the 0.5 s of both effects.
    Seconds(0.3f);
    off.RenderWorld();
    EXPECT_TRUE(Near(At(off, 1.9f, 2.4f), kCard));
}

}  // namespace
