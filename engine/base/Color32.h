#pragma once

#include <cstdint>

#include "engine/base/Color.h"

namespace Engine {

// A colour as four bytes, the form vertices carry.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c)
        : r(c.R8()), g(c.G8()), b(c.B8()), a(c.A8()) {}  // NOLINT: implicit, as in the game
    constexpr operator Color() const { return Color::FromRgba32(r, g, b, a); }  // NOLINT
    constexpr bool operator==(const Color32& o) const = default;
};

}  // namespace Engine
