#include "gameplay/controllers/CameraConfig.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Ostrel::Systems {
namespace {

constexpr float kBaseSize = 5.8f;
constexpr float kTallFactor = 0.46f;
constexpr float kFrameHalfWidth = 2.5f;
constexpr float kFrameHalfHeight = 3.25f;

}  // namespace

float CameraConfig::FitSize(int screenWidth, int screenHeight) {
    const int width = std::max(1, screenWidth);
    const int height = std::max(1, screenHeight);
    const int r = height / width;
    float size = kBaseSize;
    if (r >= 3) size = static_cast<float>(r) * kBaseSize * kTallFactor;
    // The whole ratio drops the fraction, so screens between 2.32:1 and 3:1 (and past each
    // further whole ratio) would cut the level's sides.
    const float fitWidth = kFrameHalfWidth * static_cast<float>(height) / static_cast<float>(width);
    return std::max({size, fitWidth, kFrameHalfHeight});
}

void CameraConfig::Start() {
    Refit();
}

// Late, so a window resized during this frame's input draws this frame with the level whole.
void CameraConfig::LateUpdate() {
    if (Engine::Screen::Width() != fitWidth_ || Engine::Screen::Height() != fitHeight_) Refit();
}

void CameraConfig::Refit() {
    Engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    fitWidth_ = Engine::Screen::Width();
    fitHeight_ = Engine::Screen::Height();
    camera->orthographicSize = FitSize(fitWidth_, fitHeight_);
}

}  // namespace Ostrel::Systems
