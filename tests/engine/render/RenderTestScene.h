#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"

namespace Engine {

// A scene with one of each thing the renderer draws, at known places, so that the screenshot
// tests can check its pixels.
class RenderTestScene {
public:
    static constexpr const char* kName = "RenderTest";
    static constexpr float kCameraSize = 5.0f;
    static constexpr Color kBackground{0.08f, 0.09f, 0.12f, 1.0f};
    // A 1x1 red square.
    static constexpr Vector3 kRedSpritePosition{-1.5f, 2.5f, 0};
    // A 2x1 green rectangle turned 30 degrees anticlockwise about its centre.
    static constexpr Vector3 kRotatedSpritePosition{1.5f, 2.5f, 0};
    static constexpr float kRotatedSpriteAngle = 30.0f;
    static constexpr Vector3 kRotatedSpriteSize{2.0f, 1.0f, 1};
    static constexpr Color kRotatedSpriteColor{0.1f, 0.8f, 0.2f, 1.0f};
    // A solid wave of 41 samples across the screen; its middle sample is at x = 0.
    static constexpr int kWaveSamples = 41;
    static constexpr float kWaveY = -1.5f;
    static constexpr float kWaveWidth = 0.2f;
    static constexpr Color kWaveColor{1.0f, 0.6f, 0.1f, 1.0f};

    // Builds the scene's objects into the scene being built (or the active scene).
    static void Build();
};

}  // namespace Engine
