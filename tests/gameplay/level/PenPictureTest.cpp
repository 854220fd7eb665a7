#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/level/PenPicture.h"
#include "tests/support/WorldFixture.h"

namespace {

using PenPictureTest = Testing::WorldFixture;

// Each shipped pen as the level draws it: the pixel of the picture that reaches furthest along
// the pen (towards the lower-left corner) is its point, and the pivot the pen is placed by sits
// on it, so the line comes out of the point.
TEST_F(PenPictureTest, EveryShippedPenIsPlacedByItsPoint) {
    auto shop = Engine::Resources::LoadAsset<Ostrel::Data::ItemShopData>(Ostrel::Data::ItemShopData::kPath);
    ASSERT_NE(shop, nullptr);
    ASSERT_FALSE(shop->pensInShop.empty());
    for (const auto& entry : shop->pensInShop) {
        auto pen = Ostrel::Core::PenPicture(entry.sprite);
        ASSERT_NE(pen, nullptr);
        ASSERT_NE(pen->texture, nullptr) << pen->path;
        const uint8_t* rgba = pen->texture->Pixels();
        ASSERT_NE(rgba, nullptr) << pen->path;
        const int w = pen->texture->width(), h = pen->texture->height();
        auto opaque = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] > 128; };
        int reach = -(w + h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (opaque(x, y) && y - x > reach) reach = y - x;
        // A blunt point (a crayon's, a chalk's) is a short edge across the pen: its middle.
        float pointX = 0, pointY = 0;
        int count = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (opaque(x, y) && y - x >= reach - 1) {
                    pointX += x + 0.5f;
                    pointY += y + 0.5f;
                    ++count;
                }
        pointX /= count;
        pointY /= count;
        // Pixels from the top-left corner; the pivot counts from the lower left.
        const float pivotX = pen->pivot.x * w, pivotY = (1 - pen->pivot.y) * h;
        EXPECT_LT(std::hypot(pointX - pivotX, pointY - pivotY), 2.5f)
            << pen->path << ": point at (" << pointX << ", " << pointY << "), pivot at (" << pivotX << ", "
            << pivotY << ")";
    }
}

}  // namespace
