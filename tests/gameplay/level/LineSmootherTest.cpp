/*
 * Checks how LineSmoother::SmoothLine fills the gaps between control points: the first test pins
 * the number of points, degenerate input included, and the second where they lie. The function is
 * static and works on plain vectors, so no world fixture is needed.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "gameplay/level/LineSmoother.h"

namespace {

using Brisel::LineSmoother;
using Engine::Vector3;

// A gap gets one point fewer than the whole segments that fit in it: 1.0 / 0.15 gives 6, so 5 are
// inserted; 2.0 / 0.15 gives 13, so 12.
TEST(LineSmoother, SmoothLine_InsertsOnePointPerSegmentSizeBetweenControlPoints) {
    struct {
        const char* name;
        std::vector<Vector3> controls;
        float segmentSize;
        size_t count;
    } cases[] = {
        {"1.0 apart", {{0, 0}, {1, 0}}, 0.15f, 7},
        {"0.29 apart: nothing inserted", {{0, 0}, {0.29f, 0}}, 0.15f, 2},
        {"a single point", {{3, 4}}, 0.15f, 1},
        {"no points", {}, 0.15f, 0},
        {"a repeated point", {{1, 1}, {1, 1}}, 0.15f, 2},
        {"zero spacing inserts nothing", {{0, 0}, {1, 0}}, 0.0f, 2},
        {"three points", {{0, 0}, {1, 0}, {1, 2}}, 0.15f, 3 + 5 + 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto out = LineSmoother::SmoothLine(c.controls, c.segmentSize);
        ASSERT_EQ(out.size(), c.count);
        if (!c.controls.empty()) {
            EXPECT_EQ(out.front(), c.controls.front());
            EXPECT_EQ(out.back(), c.controls.back());
        }
    }
}

TEST(LineSmoother, SmoothLine_PassesThroughEveryControlPointAlongASmoothCurve) {
    std::vector<Vector3> controls = {{0, 0}, {1, 0}, {2, 0}};
    auto straight = LineSmoother::SmoothLine(controls, 0.25f);
    ASSERT_EQ(straight.size(), 9u);
    for (size_t i = 0; i < straight.size(); ++i) {
        EXPECT_NEAR(straight[i].x, 0.25f * static_cast<float>(i), 1e-6f);
        EXPECT_EQ(straight[i].y, 0.0f);
    }

    controls = {{0, 0}, {1, 1}, {2, 0}, {3, 1}};
    auto wave = LineSmoother::SmoothLine(controls, 0.1f);
    size_t found = 0;
    for (const auto& p : wave)
        for (const auto& c : controls) found += p == c;
    // Exact equality: control points are kept as given, not recomputed.
    EXPECT_EQ(found, controls.size());
    for (size_t i = 1; i < wave.size(); ++i) {
        EXPECT_GT(wave[i].x, wave[i - 1].x);  // no loops back
        // No step may reach twice the segment size of 0.1.
        EXPECT_LT(Vector3::Distance(wave[i], wave[i - 1]), 0.2f);
    }
}

}  // namespace
