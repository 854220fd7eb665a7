#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "tests/tools/LevelFixtures.h"
#include "tools/levels/LevelArt.h"
#include "tools/levels/LevelPreview.h"

namespace {

using namespace Ostrel::Tools;

SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Color c{};
    Uint32 p = 0;
    SDL_LockSurface(s);
    std::memcpy(&p, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

TEST(LevelPreview, DrawsTheFigureInsideTheFrame) {
    const auto png = std::filesystem::temp_directory_path() / "ostrel-preview-test.png";
    PreviewOptions options;
    options.pixelsPerUnit = 50;
    std::string error;
    ASSERT_TRUE(LevelPreview::Render(LevelFixtures::House(), options, png, error)) << error;
    SDL_Surface* image = IMG_Load(png.string().c_str());
    ASSERT_NE(image, nullptr);
    // 5 x 6.5 units at 50 px with a 0.4-unit margin and a 0.4-unit title row.
    EXPECT_EQ(image->w, 290);
    EXPECT_EQ(image->h, 385);
    auto map = [](float x, float y) {
        return std::pair{static_cast<int>(20 + (x + 2.5f) * 50), static_cast<int>(40 + (3.25f - y) * 50)};
    };
    // The floor is drawn first (blue end of the order colours); the frame's inside stays green.
    auto [fx, fy] = map(-0.9f, -2.4f);
    SDL_Color floor = PixelAt(image, fx, fy);
    EXPECT_GT(floor.b, floor.r);
    auto [gx, gy] = map(-2.2f, 2.9f);
    SDL_Color inside = PixelAt(image, gx, gy);
    EXPECT_GT(inside.g, inside.r + 40);
    SDL_FreeSurface(image);
    std::filesystem::remove(png);
}

TEST(LevelPreview, ReportsAnUnwritablePath) {
    std::string error;
    EXPECT_FALSE(LevelPreview::Render(LevelFixtures::House(), {}, "/proc/ostrel/x.png", error));
    EXPECT_FALSE(error.empty());
}

TEST(LevelArt, SpritesAreFrameSizedAndFillTheArtLoops) {
    LevelSource s = LevelFixtures::House();
    s.fills = {{"#ff9f8a", {3, 4, 2}}};
    const std::string finished = LevelArt::FinishedSvg(s);
    EXPECT_NE(finished.find("width=\"500\" height=\"650\""), std::string::npos);
    EXPECT_NE(finished.find("fill=\"#ff9f8a\""), std::string::npos);
    EXPECT_NE(LevelArt::PictureSvg(s).find("stroke=\"#ffffff\""), std::string::npos);
    std::string error;
    EXPECT_FALSE(LevelArt::WriteSprites(s, std::filesystem::temp_directory_path(), error));
    s.picture = "../outside";
    s.completePicture = "sprites/levels/x_done";
    EXPECT_FALSE(LevelArt::WriteSprites(s, std::filesystem::temp_directory_path() / "assets", error));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / "outside.svg"));
}

}  // namespace
