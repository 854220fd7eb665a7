#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/render/Texture.h"

namespace Testing {

// Compares a rendered frame with its committed picture, tests/scenario/golden/<name>.png. Fonts
// and filtering may round a little differently between machines, so a pixel counts as changed
// only past `tolerance` in some channel, and a small fraction of changed pixels is allowed. On
// failure the frame is written to the test temporary folder; OSTREL_UPDATE_GOLDEN=1 writes it over
// the committed picture instead, for a change of the look that is meant.
inline ::testing::AssertionResult MatchesGolden(const Engine::OffscreenRenderer& frame,
                                                const std::string& name, int tolerance = 24,
                                                double allowedFraction = 0.002) {
    const std::string golden = std::string(OSTREL_GOLDEN_DIR) + "/" + name + ".png";
    const char* update = std::getenv("OSTREL_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        if (!frame.SavePng(golden)) return ::testing::AssertionFailure() << "cannot write " << golden;
        return ::testing::AssertionSuccess() << "wrote " << golden;
    }
    const std::string actual = ::testing::TempDir() + name + "-actual.png";
    auto fail = [&]() -> ::testing::AssertionResult {
        frame.SavePng(actual);
        return ::testing::AssertionFailure();
    };
    auto expected = Engine::Texture::LoadFile(golden, true);
    const uint8_t* want = expected ? expected->Pixels() : nullptr;
    if (!want)
        return fail() << "no golden frame " << golden << "; the frame is in " << actual
                      << " (OSTREL_UPDATE_GOLDEN=1 writes it there)";
    if (expected->width() != frame.width() || expected->height() != frame.height())
        return fail() << name << ": the golden frame is " << expected->width() << "x" << expected->height()
                      << ", the frame " << frame.width() << "x" << frame.height() << "; the frame is in "
                      << actual;
    long changed = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const Engine::Color32 got = frame.GetPixel(x, y);
            const uint8_t* w = want + (static_cast<size_t>(y) * frame.width() + x) * 4;
            const int d = std::max({std::abs(got.r - w[0]), std::abs(got.g - w[1]), std::abs(got.b - w[2]),
                                    std::abs(got.a - w[3])});
            if (d <= tolerance) continue;
            if (changed++ == 0) firstX = x, firstY = y;
        }
    const long total = static_cast<long>(frame.width()) * frame.height();
    if (changed <= allowedFraction * total) return ::testing::AssertionSuccess();
    auto percent = [](double share) {
        std::ostringstream out;
        out.precision(2);
        out << std::fixed << 100.0 * share << " %";
        return out.str();
    };
    return fail() << name << ": " << changed << " of " << total << " pixels ("
                  << percent(static_cast<double>(changed) / total) << ") differ by more than " << tolerance
                  << " in a channel, first at (" << firstX << ", " << firstY << "); "
                  << percent(allowedFraction) << " may. The frame is in " << actual
                  << "; if the change of the look is meant, OSTREL_UPDATE_GOLDEN=1 refreshes " << golden;
}

}  // namespace Testing
