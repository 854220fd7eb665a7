#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace {
using namespace Engine;

// A texture whose texels name their own place: red rises with x, green with y.
std::shared_ptr<Texture> Ramp(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 256 / w);
            p[1] = static_cast<uint8_t>(y * 256 / h);
            p[2] = 200;
            p[3] = 255;
        }
    auto t = std::make_shared<Texture>();
    t->SetPixels(w, h, std::move(px));
    t->filterMode = FilterMode::Point;
    return t;
}

struct Quad {
    float cx, cy, w, h, angle;
    float u0, v0, u1, v1;
    // Colour at the quad's (s, t): c + ds * s + dt * t, affine so both triangles agree with it.
    float c[3], ds[3], dt[3];

    void Corner(float s, float t, float& x, float& y) const {
        const float ca = std::cos(angle), sa = std::sin(angle);
        const float lx = (s - 0.5f) * w, ly = (t - 0.5f) * h;
        x = cx + lx * ca - ly * sa;
        y = cy + lx * sa + ly * ca;
    }
    // Where a target point falls in the quad's (s, t).
    void Local(float x, float y, float& s, float& t) const {
        const float ca = std::cos(angle), sa = std::sin(angle);
        const float dx = x - cx, dy = y - cy;
        s = (dx * ca + dy * sa) / w + 0.5f;
        t = (-dx * sa + dy * ca) / h + 0.5f;
    }
    float Tint(int k, float s, float t) const { return c[k] + ds[k] * s + dt[k] * t; }
    std::string Describe() const {
        return Format("centre ({0}, {1}) size {2}x{3} angle {4} uv ({5}, {6})-({7}, {8})", cx, cy, w, h,
                      angle, u0, v0, u1, v1);
    }
};

Quad RandomQuad(std::mt19937& rng, int targetW, int targetH) {
    std::uniform_real_distribution<float> unit(0, 1);
    Quad q{};
    q.cx = targetW * (unit(rng) * 1.4f - 0.2f);
    q.cy = targetH * (unit(rng) * 1.4f - 0.2f);
    q.w = 16 + unit(rng) * 4080;
    q.h = 16 + unit(rng) * 4080;
    float kind = unit(rng);  // a quarter upright (the plain-copy path when the tint is flat)
    q.angle = kind < 0.25f ? 0.0f : unit(rng) * 2 * std::numbers::pi_v<float>;
    if (unit(rng) < 0.5f) {
        q.u0 = 0, q.v0 = 0, q.u1 = 1, q.v1 = 1;
    } else {
        q.u0 = unit(rng) * 0.5f, q.v0 = unit(rng) * 0.5f;
        q.u1 = q.u0 + 0.1f + unit(rng) * (0.9f - q.u0), q.v1 = q.v0 + 0.1f + unit(rng) * (0.9f - q.v0);
    }
    const bool flat = unit(rng) < 0.4f;
    for (int k = 0; k < 3; ++k) {
        q.c[k] = 96 + unit(rng) * 159;
        q.ds[k] = flat ? 0 : -unit(rng) * (q.c[k] - 64) / 2;
        q.dt[k] = flat ? 0 : -unit(rng) * (q.c[k] - 64) / 2;
    }
    return q;
}

void AddQuad(DrawList& list, Texture* texture, const Quad& q) {
    list.BeginItem({}, texture);
    const float st[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& c : st) {
        float x, y;
        q.Corner(c[0], c[1], x, y);
        auto tint = [&](int k) { return static_cast<uint8_t>(std::lround(q.Tint(k, c[0], c[1]))); };
        list.AddVertex(x, y, Color32(tint(0), tint(1), tint(2), 255), q.u0 + c[0] * (q.u1 - q.u0),
                       q.v0 + c[1] * (q.v1 - q.v0));
    }
    list.AddTriangle(0, 1, 2);
    list.AddTriangle(0, 2, 3);
}

// Random rotated, tinted, scaled quads up to 4096 px, from textures as large as a full-screen
// background: wherever a quad lands, each pixel well inside it shows the texel it maps to, tinted,
// and nothing outside the texture is ever sampled (SDL's software setup once overflowed here).
TEST(SoftwareRasterTest, AnyQuadShowsTheTexelsItMapsTo) {
    const std::vector<std::shared_ptr<Texture>> textures = {Ramp(1080, 1920), Ramp(4096, 1024),
                                                            Ramp(256, 256)};
    std::mt19937 rng(20261226);
    for (auto [tw, th] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        OffscreenRenderer off(tw, th);
        ASSERT_TRUE(off.ok());
        DrawList list;
        for (int round = 0; round < 60; ++round) {
            const Quad q = RandomQuad(rng, tw, th);
            Texture* texture = textures[static_cast<size_t>(round) % textures.size()].get();
            list.Reset(tw, th);
            list.BeginPass(Rect(0, 0, static_cast<float>(tw), static_cast<float>(th)), true, Color::Black());
            AddQuad(list, texture, q);
            list.Sort();
            off.Draw(list);

            // Pixels within three of the quad's edges may round either way; the rest are checked.
            // Vertices land on whole pixels, so a texel may be off by what three pixels span.
            const float ms = 3 / q.w, mt = 3 / q.h;
            const float slackR = 4 + 3 * 256 * (q.u1 - q.u0) / q.w;
            const float slackG = 4 + 3 * 256 * (q.v1 - q.v0) / q.h;
            int checked = 0, wrong = 0;
            std::string first;
            std::uniform_int_distribution<int> px(0, tw - 1), py(0, th - 1);
            for (int sample = 0; sample < 4000 && checked < 300; ++sample) {
                const int x = px(rng), y = py(rng);
                float s, t;
                q.Local(x + 0.5f, y + 0.5f, s, t);
                if (s < ms || s > 1 - ms || t < mt || t > 1 - mt) continue;
                ++checked;
                const float u = q.u0 + s * (q.u1 - q.u0), v = q.v0 + t * (q.v1 - q.v0);
                const float texR = std::floor(u * texture->width()) * 256 / texture->width();
                const float texG = std::floor(v * texture->height()) * 256 / texture->height();
                const Color32 got = off.GetPixel(x, y);
                const float wantR = texR * q.Tint(0, s, t) / 255, wantG = texG * q.Tint(1, s, t) / 255;
                const float wantB = 200 * q.Tint(2, s, t) / 255;
                if (std::fabs(got.r - wantR) > slackR * q.Tint(0, s, t) / 255 + 2 ||
                    std::fabs(got.g - wantG) > slackG * q.Tint(1, s, t) / 255 + 2 ||
                    std::fabs(got.b - wantB) > 4) {
                    if (wrong++ == 0)
                        first = Format("at ({0}, {1}) got ({2}, {3}, {4}) wanted about ({5}, {6}, {7})", x, y,
                                       got.r, got.g, got.b, wantR, wantG, wantB);
                }
            }
            EXPECT_EQ(wrong, 0) << tw << "x" << th << " quad " << round << ": " << q.Describe() << " texture "
                                << texture->width() << "x" << texture->height() << "; " << wrong << " of "
                                << checked << " wrong, first " << first;
        }
    }
}

}  // namespace
