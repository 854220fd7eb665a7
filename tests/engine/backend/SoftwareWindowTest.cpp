#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/time/MainThread.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "tests/support/WorldFixture.h"

namespace {

namespace UI = Engine::UI;

// Runs a step at the start of each frame, before that frame is drawn.
struct EachFrame : Engine::Behaviour {
    std::function<void(int)> step;
    int frame = 0;
    void Update() override { step(frame++); }
};

SDL_Window* OpenWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id); w && std::strcmp(SDL_GetWindowTitle(w), "Ostrel") == 0)
            return w;
    return nullptr;
}

// A soft-edged picture whose alpha and colour vary, so blending and scaling show in the pixels.
std::shared_ptr<Engine::Texture> Picture() {
    const int w = 60, h = 40;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 4), p[1] = static_cast<uint8_t>(255 - y * 6);
            p[2] = static_cast<uint8_t>((x * y) % 256),
            p[3] = static_cast<uint8_t>(std::min(255, (x + y) * 5));
        }
    auto t = std::make_shared<Engine::Texture>();
    t->SetPixels(w, h, std::move(px));
    return t;
}

// The software window on SDL's offscreen video driver (no window system needed). Its surface is
// what the window system is sent; after every frame it must hold the picture a whole redraw of
// that frame makes: while things move by fractions of a pixel, while nothing moves, and after the
// window changes size.
TEST(SoftwareWindowTest, SurfaceHoldsWhatAWholeRedrawDraws) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    Engine::World::Reset();
    Engine::MainThread::BindToCurrentThread();
    std::string error;
    ASSERT_TRUE(Engine::SdlWindowBackend::Open(300, 400, error)) << error;
    SDL_Window* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Engine::Application::SetTargetFrameRate(1000);

    auto* camGo = Engine::GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->AddComponent<Engine::Camera>()->backgroundColor = Engine::Color(0.2f, 0.3f, 0.4f, 1);
    Engine::Canvas* canvas = UI::NewCanvas("c", 0);
    auto sprite = Engine::Sprite::Create(Picture());
    Engine::Image* glow = UI::NewImage("glow", canvas->transform(), {700, 500});
    glow->sprite = sprite;
    UI::Place(glow->gameObject(), {0.5f, 0.5f}, {-60, 40}, {700, 500});
    // Two flecks far apart: each frame changes two areas of the window.
    Engine::Image* fleck =
        UI::NewImage("fleck", canvas->transform(), {90, 90}, Engine::Color(1, 0.9f, 0.2f, 0.7f));
    fleck->sprite = sprite;
    Engine::Image* other = UI::NewImage("other", canvas->transform(), {60, 60}, Engine::Color(0.3f, 1, 1, 1));

    int compared = 0, differing = 0, width = 0;
    std::string first;
    auto* driver = Engine::GameObject::Create("driver")->AddComponent<EachFrame>();
    driver->step = [&](int frame) {
        if (frame > 0) {
            // The surface shows the last frame; the capture draws that frame whole.
            Engine::CapturedFrame whole;
            ASSERT_TRUE(Engine::FrameCapture::ReadScreen(whole));
            SDL_Surface* surface = SDL_GetWindowSurface(window);
            ASSERT_NE(surface, nullptr);
            ASSERT_EQ(surface->w, whole.width);
            ASSERT_EQ(surface->h, whole.height);
            std::vector<uint8_t> shown(whole.rgba.size());
            ASSERT_EQ(SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                        surface->pitch, SDL_PIXELFORMAT_RGBA32, shown.data(), surface->w * 4),
                      0);
            for (size_t i = 0; i < shown.size(); i += 4)
                if (std::memcmp(&shown[i], &whole.rgba[i], 3) != 0 && differing++ == 0)
                    first = Engine::Format("pixel {0} of frame {1}", i / 4, frame - 1);
            ++compared;
            width = surface->w;
        }
        // Moves by fractions, then stands still, then moves again in the larger window.
        if (frame < 8 || frame >= 14) {
            UI::Place(fleck->gameObject(), {0.5f, 0.5f}, {-200 + frame * 13.7f, -50 + frame * 5.3f},
                      {90, 90});
            fleck->color.a = 0.4f + 0.03f * static_cast<float>(frame % 10);
            UI::Place(other->gameObject(), {1, 0}, {-100 - frame * 7.1f, 100 + frame * 3.9f}, {60, 60});
        }
        if (frame == 10) SDL_SetWindowSize(window, 360, 480);
        if (frame == 20) Engine::Application::Quit();
    };
    Engine::SdlWindowBackend::Run();

    EXPECT_EQ(compared, 20);
    EXPECT_EQ(differing, 0) << first;
    EXPECT_EQ(width, 360);
    Engine::World::Reset();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_RENDER_DRIVER");
}

}  // namespace
