/*
 * Returns a colour with its alpha replaced; the caller's stays unchanged.
 */
#pragma once

#include "engine/base/Color.h"

class ColorExtensions {
public:
    static Engine::Color WithAlpha(Engine::Color color, float a) {
        color.a = a;
        return color;
    }
};
