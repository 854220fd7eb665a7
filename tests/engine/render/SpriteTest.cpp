/*
 * Checks that sprites load from an assets folder by path, are cached, hold decoded pixels only
 * when needed, and report bad files once. The fixture builds a temporary folder, points Resources
 * at it and puts the earlier root back afterwards. Sprite's cache is shared by the whole process,
 * so it is cleared on the way in and on the way out. Log captures count the messages, and a last
 * test covers the texture's own size check.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/WorldFixture.h"

namespace {

using namespace Engine;

// A private assets folder with a PNG, an SVG and a damaged file.
class SpriteTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        previousRoot = Resources::AssetsRoot();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() / ("ostrel-sprites-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "sprites" / "ui");
        {
            // The PNG comes from the engine's own renderer: a 40x20 pass that is cleared to blue
            // and draws nothing else.
            OffscreenRenderer bar(40, 20);
            DrawList blue;
            blue.Reset(40, 20);
            blue.BeginPass({0, 0, 40, 20}, true, Color(0, 0, 1, 1));
            bar.Draw(blue);
            ASSERT_TRUE(bar.SavePng((root / "sprites" / "ui" / "Bar.png").string()));
        }
        std::ofstream(root / "sprites" / "ring.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='48'><rect width='64' height='48' "
               "fill='#00ff00'/></svg>";
        std::ofstream(root / "sprites" / "broken.png") << "not a png at all";
        Resources::SetAssetsRoot(root);
        // Without this, a sprite cached under the former root could be returned for the same path.
        Sprite::ClearCache();
        // The headless default: a test that draws decoded pictures may have switched it on.
        Sprite::SetDecodeOnLoad(false);
    }
    // Undoes SetUp: the cache is emptied so that no sprite from this folder reaches a later test,
    // and the root is restored before the folder is deleted.
    void TearDown() override {
        Sprite::ClearCache();
        Resources::SetAssetsRoot(previousRoot);
        std::filesystem::remove_all(root);
        WorldFixture::TearDown();
    }
    std::filesystem::path root, previousRoot;
};

TEST_F(SpriteTest, Load_ReadsSizeFromPngAndSvgAndCachesByPathInAnyCase) {
    // The file on disk is Bar.png, so this first load already depends on the name matching in any
    // case. The later load with other capitals must return the very same object.
    auto bar = Sprite::Load("sprites/ui/bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->width, 40);
    EXPECT_EQ(bar->height, 20);
    // 40x20 pixels at 100 pixels per world unit.
    EXPECT_EQ(bar->WorldSize(), Vector2(0.4f, 0.2f));
    EXPECT_EQ(Sprite::Load("Sprites/UI/Bar"), bar);
    auto ring = Sprite::Load("sprites/ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->width, 64);
    EXPECT_EQ(ring->height, 48);
}

TEST_F(SpriteTest, Load_HeadlessKeepsNoRasterUntilAFrameIsDrawn) {
    auto bar = Sprite::Load("sprites/ui/bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->texture->HasPixels());

    auto* camGo = GameObject::Create("Cam");
    camGo->tag = "MainCamera";
    // A height of 9.6 units over 960 rows makes 100 pixels per unit, so the bar is drawn at its
    // own 40x20 size around the centre pixel (270, 480).
    camGo->AddComponent<Camera>()->orthographicSize = 4.8f;
    auto* r = GameObject::Create("Bar")->AddComponent<SpriteRenderer>();
    r->sprite = bar;
    OffscreenRenderer off(540, 960);
    off.RenderWorld();
    // Once uploaded, the renderer's copy is the only raster kept.
    EXPECT_FALSE(bar->texture->HasPixels());
    EXPECT_EQ(off.GetPixel(270, 480), Color32(0, 0, 255));
    // The version would change if the pixels were set again, so an equal value after the second
    // render shows that the first upload was reused.
    const uint32_t uploaded = bar->texture->version();
    off.RenderWorld();
    EXPECT_EQ(bar->texture->version(), uploaded) << "no decode nor upload again";
    EXPECT_EQ(off.GetPixel(270, 480), Color32(0, 0, 255));
}

TEST_F(SpriteTest, Load_MissingOrDamagedFileGivesNullAndOneLine) {
    LogCapture log;
    EXPECT_EQ(Sprite::Load("sprites/none"), nullptr);
    // The second request also gives null but adds no line: a failure is remembered just as a
    // success is.
    EXPECT_EQ(Sprite::Load("sprites/none"), nullptr);
    EXPECT_EQ(Sprite::Load("sprites/broken"), nullptr);
    EXPECT_EQ(Sprite::Load("sprites/broken"), nullptr);
    EXPECT_EQ(log.Count("sprites/none"), 1);
    EXPECT_EQ(log.Count("broken.png"), 1);
}

// A background cut short in the middle once drew half its picture without a word. Whatever the
// decoder makes of a file that ends early, the log names the file once; a whole one says nothing.
TEST_F(SpriteTest, Load_AFileCutShortIsReportedOnceNamingIt) {
    const auto shipped = std::filesystem::path(OSTREL_ASSETS_DIR) / "sprites" / "backgrounds" / "aurora.svg";
    std::ifstream svgIn(shipped, std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(svgIn)), std::istreambuf_iterator<char>());
    // Guards the cases below: a file that could not be read gives an empty string, and cutting
    // that would test nothing.
    ASSERT_GT(svg.size(), 1000u);
    std::ifstream pngIn(root / "sprites" / "ui" / "Bar.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(pngIn)), std::istreambuf_iterator<char>());
    ASSERT_GT(png.size(), 60u);

    // Each format appears whole, cut in half and missing only its ending. For the PNG that ending
    // is the 12-byte IEND chunk, so all the picture data is still there and the file must be
    // reported even so.
    struct Case {
        const char* name;  // written as sprites/<name>
        std::string bytes;
        int lines;  // naming the file
    } cases[] = {
        {"whole.svg", svg, 0},
        {"whole-with-a-trailing-line.svg", svg + "\n\n", 0},
        {"half.svg", svg.substr(0, svg.size() / 2), 1},
        {"all-but-the-closing-tag.svg", svg.substr(0, svg.rfind("</svg")), 1},
        {"whole-picture.png", png, 0},
        {"half-picture.png", png.substr(0, png.size() / 2), 1},
        {"all-but-the-end.png", png.substr(0, png.size() - 12), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(root / "sprites" / c.name, std::ios::binary) << c.bytes;
        // Load takes the path without its extension. Every case has a different stem, so none is
        // answered from the cache entry of another.
        const std::string path = "sprites/" + std::filesystem::path(c.name).stem().string();
        LogCapture log;
        Sprite::Load(path);
        Sprite::Load(path);
        EXPECT_EQ(log.Count(c.name), c.lines);
        // The total must match too, so a message that fails to name the file also makes the case
        // fail.
        EXPECT_EQ(static_cast<int>(log.Lines().size()), c.lines);
        std::filesystem::remove(root / "sprites" / c.name);
    }
}

TEST(TextureTest, SetPixels_RejectsABufferOfTheWrongSize) {
    auto t = Texture::Solid(2, 2, 1, 2, 3);
    uint32_t version = t->version();
    LogCapture log;
    // A 4x4 picture needs 4 * 4 * 4 = 64 bytes. The 10 given are refused before anything changes,
    // so size and version stay as they were.
    t->SetPixels(4, 4, std::vector<uint8_t>(10));
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(t->version(), version);
    EXPECT_EQ(log.Count("texture left unchanged"), 1);
}

}  // namespace
