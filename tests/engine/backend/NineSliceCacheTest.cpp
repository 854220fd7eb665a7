#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/backend/raster/SdlDrawListRenderer.h"
#include "engine/render/DrawDamage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace {
using namespace Engine;

// A software renderer on its own RGBA surface, as the offscreen raster makes one.
struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 240, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<SdlDrawListRenderer> drawer =
        std::make_unique<SdlDrawListRenderer>(renderer, SDL_PIXELFORMAT_RGBA32);
    ~Target() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<uint8_t> Pixels() const {
        const auto* p = static_cast<const uint8_t*>(surface->pixels);
        return std::vector<uint8_t>(p, p + static_cast<size_t>(surface->pitch) * surface->h);
    }
};

// A 240x160 button picture: soft edges, a rim of part-transparent texels, a coloured face.
std::shared_ptr<Texture> Button(int w = 240, int h = 160) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            const int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            p[0] = static_cast<uint8_t>(40 + x % 200);
            p[1] = static_cast<uint8_t>(90 + (y * 3) % 160);
            p[2] = static_cast<uint8_t>((x * y) % 256);
            p[3] = static_cast<uint8_t>(edge >= 12 ? 255 : edge * 21);
        }
    auto t = std::make_shared<Texture>();
    t->SetPixels(w, h, std::move(px));
    return t;
}

struct Slice {
    float x, y, w, h;
    Color32 tint;
    BlendMode blend = BlendMode::Alpha;
    bool clipped = false;
    bool copy = false;  // a plain scaled copy, not a nine-slice
};

// One quad of the current item over the picture's part (u0, v0)-(u1, v1), corners from the
// top left.
void AddCopy(DrawList& list, float x, float y, float w, float h, Color32 c, float u0 = 0, float v0 = 0,
             float u1 = 1, float v1 = 1) {
    const uint32_t a = list.AddVertex(x, y, c, u0, v0);
    list.AddVertex(x + w, y, c, u1, v0);
    list.AddVertex(x + w, y + h, c, u1, v1);
    list.AddVertex(x, y + h, c, u0, v1);
    list.AddTriangle(a, a + 1, a + 2);
    list.AddTriangle(a, a + 2, a + 3);
}

// Nine quads: 40-texel borders drawn 30 pixels wide, the middle stretched.
void AddNineSlice(DrawList& list, Texture* tex, const Slice& s, uint32_t order) {
    DrawItem& item =
        list.BeginItem(SortKey{0, static_cast<int>(order), 0, list.NextSequence()}, tex, s.blend);
    if (s.clipped) item.clipped = true, item.clip = Rect(s.x + 17.5f, s.y + 3.0f, s.w, s.h);
    const float xs[4] = {s.x, s.x + 30, s.x + s.w - 30, s.x + s.w};
    const float ys[4] = {s.y, s.y + 30, s.y + s.h - 30, s.y + s.h};
    const float us[4] = {0, 40.0f / 240, 200.0f / 240, 1};
    const float vs[4] = {0, 40.0f / 160, 120.0f / 160, 1};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            uint32_t a = list.AddVertex(xs[c], ys[r], s.tint, us[c], vs[r]);
            uint32_t b = list.AddVertex(xs[c + 1], ys[r], s.tint, us[c + 1], vs[r]);
            uint32_t d = list.AddVertex(xs[c + 1], ys[r + 1], s.tint, us[c + 1], vs[r + 1]);
            uint32_t e = list.AddVertex(xs[c], ys[r + 1], s.tint, us[c], vs[r + 1]);
            list.AddTriangle(a, b, d);
            list.AddTriangle(a, d, e);
        }
}

// A busy backdrop for the buttons to blend over: colour ramps with alpha, under the clear.
void Build(DrawList& list, Texture* tex, const std::vector<Slice>& slices) {
    list.Reset(320, 240);
    list.BeginPass(Rect(0, 0, 320, 240), true, Color(0.1f, 0.2f, 0.3f, 1));
    list.BeginItem(SortKey{0, -1, 0, list.NextSequence()}, nullptr);
    list.AddVertex(0, 0, Color32{255, 0, 0, 255});
    list.AddVertex(320, 0, Color32{0, 255, 40, 120});
    list.AddVertex(320, 240, Color32{20, 0, 255, 200});
    list.AddVertex(0, 240, Color32{250, 250, 0, 60});
    list.AddTriangle(0, 1, 2);
    list.AddTriangle(0, 2, 3);
    for (size_t i = 0; i < slices.size(); ++i) {
        if (slices[i].copy) {
            // One quad of the picture, scaled: SDL draws it as one copy.
            const Slice& q = slices[i];
            list.BeginItem(SortKey{0, static_cast<int>(i), 0, list.NextSequence()}, tex, q.blend);
            AddCopy(list, q.x, q.y, q.w, q.h, q.tint);
            continue;
        }
        AddNineSlice(list, tex, slices[i], static_cast<uint32_t>(i));
    }
    // Two pieces of one mesh laid over each other: the upper one blends over the lower.
    list.BeginItem(SortKey{0, 100, 0, list.NextSequence()}, tex);
    const Color32 tint{255, 255, 255, 200};
    const std::array<std::array<float, 4>, 2> quads = {{{100.5f, 100, 200, 150}, {120, 110.25f, 180, 140}}};
    for (const auto& q : quads) {
        uint32_t a = list.AddVertex(q[0], q[1], tint, 0.1f, 0.1f);
        uint32_t b = list.AddVertex(q[2], q[1], tint, 0.9f, 0.1f);
        uint32_t d = list.AddVertex(q[2], q[3], tint, 0.9f, 0.9f);
        uint32_t e = list.AddVertex(q[0], q[3], tint, 0.1f, 0.9f);
        list.AddTriangle(a, b, d);
        list.AddTriangle(a, d, e);
    }
    list.Sort();
}

// Frames drawn with kept pictures match, pixel for pixel, the same frames drawn piece by piece:
// whole and by areas, on the frame that makes the pictures and on those that reuse them.
TEST(NineSliceCacheTest, KeptPicturesDrawTheSamePixelsAsThePieces) {
    // Each renderer draws its own texture of the same picture, as in the game: one texture's
    // upload belongs to one renderer.
    auto texPlain = Button(), texKept = Button();
    const std::vector<std::vector<Slice>> frames = {
        {{10, 10, 150, 64, {255, 255, 255, 255}},
         {20.25f, 90.5f, 133.7f, 67.3f, {255, 255, 255, 255}},
         {170.73f, 15.1f, 120.4f, 99.9f, {200, 120, 255, 180}},
         {150.5f, 150.5f, 160, 70, {255, 255, 255, 90}, BlendMode::Additive},
         {5.9f, 160.2f, 140, 64.6f, {90, 255, 200, 255}, BlendMode::Alpha, true},
         {60.3f, 40.6f, 211.9f, 77.45f, {255, 255, 255, 230}, BlendMode::Alpha, false, true}},
        // Tints change, one button moves by a fraction, one by whole pixels; the copy shrinks.
        {{10, 10, 150, 64, {255, 128, 255, 200}},
         {20.5f, 90.5f, 133.7f, 67.3f, {255, 255, 255, 255}},
         {171.73f, 16.1f, 120.4f, 99.9f, {200, 120, 255, 180}},
         {150.5f, 150.5f, 160, 70, {255, 255, 255, 255}, BlendMode::Additive},
         {5.9f, 160.2f, 140, 64.6f, {90, 255, 200, 255}, BlendMode::Alpha, true},
         {61.3f, 41.1f, 150.2f, 90.7f, {120, 255, 255, 255}, BlendMode::Additive, false, true}},
    };
    Target plain, kept;
    ASSERT_TRUE(plain.renderer && kept.renderer);
    plain.drawer->SetItemCache(false);
    DrawList listPlain, listKept;
    auto build = [&](const std::vector<Slice>& slices) {
        Build(listPlain, texPlain.get(), slices);
        Build(listKept, texKept.get(), slices);
    };
    for (const auto& frame : frames)
        for (int again = 0; again < 2; ++again) {
            build(frame);
            plain.drawer->Draw(listPlain);
            kept.drawer->Draw(listKept);
            ASSERT_EQ(plain.Pixels(), kept.Pixels());
            EXPECT_GE(kept.drawer->CachedItems(), 5u);  // all but the clipped one
            const std::vector<Rect> areas = {Rect(0, 0, 100, 100), Rect(180, 120, 40, 30)};
            plain.drawer->Draw(listPlain, areas);
            kept.drawer->Draw(listKept, areas);
            ASSERT_EQ(plain.Pixels(), kept.Pixels());
        }
    EXPECT_EQ(plain.drawer->CachedItems(), 0u);
    // A kept picture is copied at its own size, so an area that cuts it need not grow round it as
    // the pieces' areas must.
    build({frames[0][0], frames[0][5]});
    for (int i = 0; i < 2; ++i) plain.drawer->Draw(listPlain), kept.drawer->Draw(listKept);
    const std::vector<Rect> cut = {Rect(40, 30, 30, 20), Rect(230, 60, 20, 20)};
    plain.drawer->Draw(listPlain, cut);
    kept.drawer->Draw(listKept, cut);
    ASSERT_EQ(plain.Pixels(), kept.Pixels());
    EXPECT_EQ(kept.drawer->DrawnAreas(), cut);
    EXPECT_NE(plain.drawer->DrawnAreas(), cut);
    // Pictures not drawn for a few frames are let go: only the two pieces of the mesh that is
    // still drawn stay.
    build({});
    for (int i = 0; i < 6; ++i) kept.drawer->Draw(listKept);
    EXPECT_EQ(kept.drawer->CachedItems(), 2u);
}

// More pictures than the cache holds: the ones let go to make room are never ones an area was
// drawn around as kept, so frames drawn by areas still match whole ones.
TEST(NineSliceCacheTest, AFullCacheStillDrawsAreasAsWholeFrames) {
    // A small picture drawn larger: where a clip cuts a scaled copy shows in its pixels.
    auto texPlain = Button(24, 16), texKept = Button(24, 16);
    auto build = [](DrawList& list, Texture* tex, int frame) {
        list.Reset(320, 240);
        list.BeginPass(Rect(0, 0, 320, 240), true, Color(0.1f, 0.2f, 0.3f, 1));
        for (int i = 0; i < 64; ++i) {
            // Scaled copies of distinct sizes over each other. The first six, drawn first,
            // move each frame: new pictures every frame, while the areas they leave cut the rest.
            const bool moving = i < 6;
            const float x = moving ? static_cast<float>(i * 53 % 260) + static_cast<float>(frame) * 1.5f
                                   : static_cast<float>(i % 8) * 38.5f;
            const float y = moving ? static_cast<float>(i * 37 % 190) : static_cast<float>(i / 8) * 29.25f;
            const float w = 45 + static_cast<float>(i % 5), h = 34 + static_cast<float>(i % 7);
            list.BeginItem(SortKey{0, i, 0, list.NextSequence()}, tex);
            AddCopy(list, x, y, w, h, Color32{255, 255, 255, 220});
        }
        list.Sort();
    };
    Target plain, kept;
    ASSERT_TRUE(plain.renderer && kept.renderer);
    plain.drawer->SetItemCache(false);
    DrawList listPlain, listKept;
    DrawDamage damage;
    std::vector<Rect> areas;
    int partial = 0;
    for (int frame = 0; frame < 8; ++frame) {
        build(listPlain, texPlain.get(), frame);
        build(listKept, texKept.get(), frame);
        plain.drawer->Draw(listPlain);
        // As the window draws: only where the list changed.
        if (damage.Compare(listKept, areas))
            kept.drawer->Draw(listKept, areas), ++partial;
        else
            kept.drawer->Draw(listKept);
        ASSERT_EQ(plain.Pixels(), kept.Pixels()) << "frame " << frame;
        EXPECT_LE(kept.drawer->CachedItems(), 48u);
    }
    EXPECT_EQ(partial, 7);
}

// Upright copies moved to the whole pixels SDL draws them at come out pixel for pixel as they were:
// particles (a mesh of quads) and single quads, smoothly scaled and not, at fractions of pixels,
// partly off the target, smaller than a pixel. A copy moved by less than a pixel then leaves the
// list's hash as it was.
TEST(SnapCopiesTest, SnappedCopiesDrawTheSamePixelsAndStillWhenTheyMoveLessThanAPixel) {
    // A smooth and a point-filtered texture for each renderer.
    std::shared_ptr<Texture> textures[2][2] = {{Button(), Button()}, {Button(), Button()}};
    for (auto& pair : textures) pair[1]->filterMode = FilterMode::Point;
    std::mt19937 rng(11);
    auto at = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto build = [&](DrawList& list, int renderer) {
        list.Reset(320, 240);
        list.BeginPass(Rect(0, 0, 320, 240), true, Color(0.1f, 0.2f, 0.3f, 1));
        for (const auto& texture : textures[renderer]) {
            Texture* tex = texture.get();
            list.BeginItem(SortKey{0, 0, 0, list.NextSequence()}, tex);
            for (int p = 0; p < 40; ++p) {
                const float x = at(-20, 330), y = at(-20, 250), h = p % 8 == 0 ? at(0.1f, 0.6f) : at(1, 30);
                const Color32 c{static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()),
                                static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng())};
                AddCopy(list, x - h, y - h, 2 * h, 2 * h, c);
            }
            for (int q = 0; q < 20; ++q) {
                list.BeginItem(SortKey{0, 1 + q, 0, list.NextSequence()}, tex);
                const float x = at(-30, 300), y = at(-30, 220), w = at(3, 120), hh = at(3, 90);
                const Color32 c{255, 255, 255, static_cast<uint8_t>(rng())};
                // Half of them of the whole picture, half of a piece of it.
                const float u0 = q % 2 ? 0.2f : 0, u1 = q % 2 ? 0.9f : 1, v0 = q % 2 ? 0.1f : 0,
                            v1 = q % 2 ? 0.8f : 1;
                list.AddVertex(x + w, y, c, u1, v0);
                list.AddVertex(x + w, y + hh, c, u1, v1);
                list.AddVertex(x, y + hh, c, u0, v1);
                list.AddVertex(x, y, c, u0, v0);
                list.AddTriangle(0, 1, 2);
                list.AddTriangle(0, 2, 3);
            }
        }
        list.Sort();
    };
    Target plain, snapped;
    ASSERT_TRUE(plain.renderer && snapped.renderer);
    plain.drawer->SetItemCache(false);
    DrawList list, other;
    for (int round = 0; round < 12; ++round) {
        const std::mt19937 start = rng;
        build(list, 0);
        plain.drawer->Draw(list);
        rng = start;
        build(other, 1);
        SdlDrawListRenderer::SnapCopies(other);
        // Twice: the second time the scaled copies come from kept pictures.
        for (int again = 0; again < 2; ++again) {
            snapped.drawer->Draw(other);
            ASSERT_TRUE(plain.Pixels() == snapped.Pixels())
                << "round " << round << ", drawn " << again + 1 << " times";
        }
    }
    // One particle, and one copy, moved by a fraction that keeps them on the same pixels.
    auto one = [&](float dx) {
        list.Reset(320, 240);
        list.BeginPass(Rect(0, 0, 320, 240), true, Color(0, 0, 0, 1));
        list.BeginItem(SortKey{0, 0, 0, list.NextSequence()}, textures[0][0].get());
        const uint32_t a = list.AddVertex(10.2f + dx, 20.1f, Color32{255, 255, 255, 255}, 0, 0);
        list.AddVertex(30.5f + dx, 20.1f, Color32{255, 255, 255, 255}, 1, 0);
        list.AddVertex(30.5f + dx, 40.3f, Color32{255, 255, 255, 255}, 1, 1);
        list.AddVertex(10.2f + dx, 40.3f, Color32{255, 255, 255, 255}, 0, 1);
        list.AddTriangle(a, a + 1, a + 2);
        list.AddTriangle(a, a + 2, a + 3);
        list.Sort();
        SdlDrawListRenderer::SnapCopies(list);
        return list.Hash();
    };
    EXPECT_EQ(one(0), one(0.5f));
    EXPECT_NE(one(0), one(0.9f));
}

}  // namespace
