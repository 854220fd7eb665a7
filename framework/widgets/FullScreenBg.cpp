/*
 * Start sets the scale once from the screen's aspect ratio, so later resizes are not followed.
 */
#include "framework/widgets/FullScreenBg.h"

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

float FullScreenBg::ScaleFor(float w, float h) {
    float a = w / h;
    // 1080 by 2400 gives 0.45, hence 1.11; 1080 by 1920 gives exactly 0.5625, hence 1.21875.
    return a < 0.5625f ? (h / w) * 0.5f : a * 19.5f / 9.0f;
}

void FullScreenBg::Start() {
    float w = static_cast<float>(Engine::Screen::Width());
    float h = static_cast<float>(Engine::Screen::Height());
    Engine::Debug::Log(Engine::Format("Screen Size: {0}, {1}, {2}, {3}", w, h, w / h, (h / w) * 0.5f));
    float s = ScaleFor(w, h);
    transform()->SetLocalScale({s, s, s});
}
