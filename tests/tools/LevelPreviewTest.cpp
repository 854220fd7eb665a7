/*
 * Renders the house fixture to a PNG and reads it back to check its size and two sample pixels,
 * then checks the SVG sprites made from the same figure and the cases where writing is refused.
 */
#include <gtest/gtest.h>

#include "engine/base/Color32.h"
#include "engine/render/Texture.h"
#include "tests/tools/LevelFixtures.h"
#include "tools/levels/LevelArt.h"
#include "tools/levels/LevelPreview.h"

namespace {

using namespace Ostrel::Tools;

// Pixels are four bytes each, stored row by row, so pixel (x, y) starts at (y * width + x) * 4.
Engine::Color32 PixelAt(Engine::Texture& t, int x, int y) {
    const uint8_t* p = t.Pixels() + (static_cast<size_t>(y) * t.width() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST(LevelPreview, DrawsTheFigureInsideTheFrame) {
    const auto png = std::filesystem::temp_directory_path() / "ostrel-preview-test.png";
    PreviewOptions options;
    options.pixelsPerUnit = 50;
    std::string error;
    ASSERT_TRUE(LevelPreview::Render(LevelFixtures::House(), options, png, error)) << error;
    auto image = Engine::Texture::LoadFile(png.string(), true);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->Pixels(), nullptr);
    // 5 x 6.5 units at 50 px with a 0.4-unit margin and a 0.4-unit title row.
    EXPECT_EQ(image->width(), 290);
    EXPECT_EQ(image->height(), 385);
    // Turns level units into pixels: y grows upwards in a level but downwards in the image, and 40
    // is the margin plus the title row, 20 px each. The floor point (-0.9, -2.4) gives x = 20 +
    // 1.6 * 50 = 100 and y = 40 + 5.65 * 50, cut to 322.
    auto map = [](float x, float y) {
        return std::pair{static_cast<int>(20 + (x + 2.5f) * 50), static_cast<int>(40 + (3.25f - y) * 50)};
    };
    // The floor is drawn first (blue end of the order colours); the frame's inside stays green.
    auto [fx, fy] = map(-0.9f, -2.4f);
    Engine::Color32 floor = PixelAt(*image, fx, fy);
    EXPECT_GT(floor.b, floor.r);
    auto [gx, gy] = map(-2.2f, 2.9f);
    Engine::Color32 inside = PixelAt(*image, gx, gy);
    EXPECT_GT(inside.g, inside.r + 40);
    std::filesystem::remove(png);
}

TEST(LevelPreview, ReportsAnUnwritablePath) {
    std::string error;
    EXPECT_FALSE(LevelPreview::Render(LevelFixtures::House(), {}, "/proc/ostrel/x.png", error));
    EXPECT_FALSE(error.empty());
}

TEST(LevelArt, SpritesAreFrameSizedAndFillTheArtLoops) {
    LevelSource s = LevelFixtures::House();
    // Points 3, 4 and 2 are the corners of the roof.
    s.fills = {{"#ff9f8a", {3, 4, 2}}};
    const std::string finished = LevelArt::FinishedSvg(s);
    EXPECT_NE(finished.find("width=\"500\" height=\"650\""), std::string::npos);
    EXPECT_NE(finished.find("fill=\"#ff9f8a\""), std::string::npos);
    EXPECT_NE(LevelArt::PictureSvg(s).find("stroke=\"#ffffff\""), std::string::npos);
    std::string error;
    EXPECT_FALSE(LevelArt::WriteSprites(s, std::filesystem::temp_directory_path(), error));
    // Seen from the assets folder this path leads to "outside.svg" beside it, which the last check
    // looks for.
    s.picture = "../outside";
    s.completePicture = "sprites/levels/x_done";
    EXPECT_FALSE(LevelArt::WriteSprites(s, std::filesystem::temp_directory_path() / "assets", error));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / "outside.svg"));
}

}  // namespace
