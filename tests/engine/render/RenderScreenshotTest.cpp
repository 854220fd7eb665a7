/*
 * Renders the known test scene and compares single pixels with positions worked out from the
 * scene's constants. One test draws straight into an offscreen renderer after the fixture has
 * loaded the scene; the others run the headless backend's screenshot command, then read back the
 * PNG or check the failure. World coordinates go through ToPixel, and Near compares the colour
 * found there with the one expected.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Color32;
using Engine::RenderTestScene;

constexpr int kWidth = 540, kHeight = 960;
// Camera size 5 over 960 rows: 96 pixels per world unit, world origin at the centre.
constexpr float kPpu = kHeight / (2 * RenderTestScene::kCameraSize);

struct Pixel {
    int x, y;
};
// The world's y grows upwards and pixel rows grow downwards, hence the minus. The red sprite at
// (-1.5, 2.5) lands at column 270 - 144 = 126, row 480 - 240 = 240.
Pixel ToPixel(float wx, float wy) {
    return {static_cast<int>(std::floor(kWidth / 2.0f + wx * kPpu)),
            static_cast<int>(std::floor(kHeight / 2.0f - wy * kPpu))};
}

// Converts the wanted colour to 8-bit channels and allows a small difference in each for rounding.
// Alpha is not compared.
bool Near(Color32 got, Engine::Color want, int tolerance = 3) {
    Color32 w = want;
    return std::abs(got.r - w.r) <= tolerance && std::abs(got.g - w.g) <= tolerance &&
           std::abs(got.b - w.b) <= tolerance;
}

std::string Describe(Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

class RenderScreenshot : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Registration has to come before LoadScene(0), which finds the builder by that index. The
        // three frames get the scene running before a test draws it.
        Engine::SceneManager::RegisterScene(0, RenderTestScene::kName, &RenderTestScene::Build);
        Engine::SceneManager::LoadScene(0);
        Frames(3);
    }
};

TEST_F(RenderScreenshot, Offscreen_PixelsLandWhereTheMathsSays) {
    Engine::OffscreenRenderer off(kWidth, kHeight);
    ASSERT_TRUE(off.ok());
    off.RenderWorld();

    Pixel red = ToPixel(RenderTestScene::kRedSpritePosition.x, RenderTestScene::kRedSpritePosition.y);
    EXPECT_TRUE(Near(off.GetPixel(red.x, red.y), Engine::Color::Red()))
        << Describe(off.GetPixel(red.x, red.y));

    // The wave's middle sample sits at x = 0, one and a half periods in: the bottom of a trough.
    Pixel mid = ToPixel(0, RenderTestScene::kWaveY - 0.6f);
    // The trough is at y = -1.5 - 0.6 = -2.1, so the sampled pixel is column 270, row 681, in the
    // middle of the line's width.
    EXPECT_TRUE(Near(off.GetPixel(mid.x, mid.y), RenderTestScene::kWaveColor))
        << Describe(off.GetPixel(mid.x, mid.y));
    // Half the width is 9.6 pixels, cut to 9. Going 3 further gives 12 pixels below the centre
    // line, just past its lower edge.
    int halfWidthPx = static_cast<int>(RenderTestScene::kWaveWidth * kPpu / 2);
    EXPECT_TRUE(Near(off.GetPixel(mid.x, mid.y + halfWidthPx + 3), RenderTestScene::kBackground));

    // The top-right corner of the turned 2x1 rectangle: (1, 0.5) rotated by 30 degrees.
    float a = RenderTestScene::kRotatedSpriteAngle * 3.14159265f / 180;
    float hx = RenderTestScene::kRotatedSpriteSize.x / 2, hy = RenderTestScene::kRotatedSpriteSize.y / 2;
    float cx = RenderTestScene::kRotatedSpritePosition.x, cy = RenderTestScene::kRotatedSpritePosition.y;
    float kx = cx + hx * std::cos(a) - hy * std::sin(a), ky = cy + hx * std::sin(a) + hy * std::cos(a);
    // The corner lies at about (0.62, 0.93) from the centre. Dividing by the length gives a unit
    // direction, so the two probes sit four pixels inside and four pixels outside the same corner.
    float dx = (kx - cx), dy = (ky - cy), len = std::hypot(dx, dy);
    float step = 4 / kPpu;  // four pixels along the diagonal
    Pixel inside = ToPixel(kx - dx / len * step, ky - dy / len * step);
    Pixel outside = ToPixel(kx + dx / len * step, ky + dy / len * step);
    EXPECT_TRUE(Near(off.GetPixel(inside.x, inside.y), RenderTestScene::kRotatedSpriteColor))
        << Describe(off.GetPixel(inside.x, inside.y));
    EXPECT_TRUE(Near(off.GetPixel(outside.x, outside.y), RenderTestScene::kBackground))
        << Describe(off.GetPixel(outside.x, outside.y));
    // Unrotated, that corner would be at (cx + 1, cy + 0.5): background now.
    Pixel unturned = ToPixel(cx + hx - step, cy + hy - step);
    // The probe is pulled in by step on both axes, so it would be green if the rotation were
    // ignored. Turned back by 30 degrees it has a local x of about 1.06, beyond the half width of
    // 1.
    EXPECT_TRUE(Near(off.GetPixel(unturned.x, unturned.y), RenderTestScene::kBackground));
}

TEST(RenderScreenshotFile, ScreenshotRun_WritesThePngOfTheFrameAtTheTimeAsked) {
    // This suite has no fixture, so the world is reset by hand before the scene is registered.
    Engine::World::Reset();
    Engine::SceneManager::RegisterScene(0, RenderTestScene::kName, &RenderTestScene::Build);
    Engine::SceneManager::LoadScene(0);
    auto file =
        std::filesystem::temp_directory_path() / ("ostrel-shot-" + std::to_string(::getpid()) + ".png");
    // At 1/90 second a frame, 0.25 falls between frames 22 and 23. The picture is due on the first
    // frame at or after it, about 0.2556, which is why the time must stay less than one frame
    // over.
    ASSERT_EQ(Engine::HeadlessBackend::RunScreenshot(file.string(), 0.25f, 270, 480, 1.0f / 90), 0);
    EXPECT_GE(Engine::Time::UnscaledTime(), 0.25f - 1e-4f);
    EXPECT_LT(Engine::Time::UnscaledTime(), 0.25f + 1.0f / 90);

    auto png = Engine::Texture::LoadFile(file.string(), true);
    ASSERT_NE(png, nullptr);
    // Asserted, not just expected, because the pointer is read directly below.
    ASSERT_NE(png->Pixels(), nullptr);
    EXPECT_EQ(png->width(), 270);
    EXPECT_EQ(png->height(), 480);
    // Half size: 48 pixels per unit.
    int x = static_cast<int>(135 + RenderTestScene::kRedSpritePosition.x * 48);
    int y = static_cast<int>(240 - RenderTestScene::kRedSpritePosition.y * 48);
    // Rows follow one another with four bytes per pixel. The red sprite is at x = 63, y = 120, so
    // the offset is (120 * 270 + 63) * 4 = 129852.
    const uint8_t* p = png->Pixels() + (static_cast<size_t>(y) * png->width() + x) * 4;
    EXPECT_GT(p[0], 240);
    EXPECT_LT(p[1], 15);
    std::filesystem::remove(file);
}

TEST(RenderScreenshotFile, ScreenshotRun_UnwritablePathFailsWithOneLine) {
    Engine::World::Reset();
    Engine::LogCapture log;
    // An unwritable path is reported through the return value 1 and a single log line, not an
    // exception.
    EXPECT_EQ(Engine::HeadlessBackend::RunScreenshot("/nonexistent-dir/x/shot.png", 0, 64, 64, 1.0f / 90), 1);
    EXPECT_EQ(log.Count("cannot write screenshot"), 1);
}

}  // namespace
