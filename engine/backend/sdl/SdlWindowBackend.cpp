#include "engine/backend/sdl/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "engine/backend/Input.h"
#include "engine/backend/InputTape.h"
#include "engine/backend/media/Media.h"
#include "engine/backend/raster/SdlDrawListRenderer.h"
#include "engine/backend/sdl/SdlUrlOpener.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/render/DrawDamage.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/MainThread.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlDrawListRenderer> drawer;
    DrawList list;
    bool vsync = false;
    int appliedVSync = -1;  // the Application setting last handed to the renderer
    bool minimised = false;
    // What the window shows: the draw list last presented, while its picture stays valid.
    bool presented = false;
    bool shownOnce = false;
    DrawDamage damage;
    std::vector<Rect> areas;
    std::vector<SDL_Rect> rects;
    // In software the renderer draws into a picture of its own, in the format the uploads have
    // (as the offscreen raster does), and the window's surface takes from it only the pixels
    // that changed: the surface then holds what the window system was last sent.
    SDL_Texture* canvas = nullptr;
    int canvasWidth = 0, canvasHeight = 0;
    std::vector<uint8_t> scratch;
};
Window* g_window = nullptr;

struct Pointers {
    bool mouseDown = false;
    std::map<SDL_FingerID, int> fingers;  // SDL finger -> pointer id
};
Pointers g_pointers;

// Window coordinates to display pixels (y up); the drawable may be larger than the window on
// high-density screens. With no window, window and display are the same size.
void WindowSize(int& ww, int& wh) {
    ww = Screen::Width();
    wh = Screen::Height();
    if (g_window) SDL_GetWindowSize(g_window->window, &ww, &wh);
}

Vector2 ToScreen(float wx, float wy) {
    int ww = 1, wh = 1;
    WindowSize(ww, wh);
    float sx = static_cast<float>(Screen::Width()) / static_cast<float>(ww > 0 ? ww : 1);
    float sy = static_cast<float>(Screen::Height()) / static_cast<float>(wh > 0 ? wh : 1);
    return {(wx + 0.5f) * sx, Screen::Height() - (wy + 0.5f) * sy};
}

int FingerPointer(SDL_FingerID finger, bool allocate) {
    auto& fingers = g_pointers.fingers;
    if (auto it = fingers.find(finger); it != fingers.end()) return it->second;
    if (!allocate) return -1;
    // Touch ids are reused once their finger lifts, lowest first, as phones number touches.
    int id = Input::kFirstTouchPointer;
    for (bool taken = true; taken;) {
        taken = false;
        for (const auto& entry : fingers)
            if (entry.second == id) taken = true;
        if (taken) ++id;
    }
    fingers[finger] = id;
    return id;
}

// Window systems repeat focus and visibility events; behaviours hear each change once.
void SetFocus(bool focused) {
    if (Application::IsFocused() != focused) Application::NotifyFocus(focused);
}
void SetPause(bool paused) {
    if (Application::IsPaused() != paused) Application::NotifyPause(paused);
}

// Makes the software canvas the size of the window's surface. After the window changes size SDL
// points the renderer at the new surface, so the canvas is made the target again (`again`).
bool FitCanvas(Window& w, bool again) {
    SDL_Surface* surface = SDL_GetWindowSurface(w.window);
    if (!surface || surface->w <= 0 || surface->h <= 0) return false;
    if (w.canvas && w.canvasWidth == surface->w && w.canvasHeight == surface->h) {
        if (!again) return true;
        SDL_SetRenderTarget(w.renderer, nullptr);
        return SDL_SetRenderTarget(w.renderer, w.canvas) == 0;
    }
    SDL_Texture* canvas = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                            surface->w, surface->h);
    if (!canvas) {
        Debug::LogError(
            Format("Window: cannot make a {0}x{1} canvas: {2}", surface->w, surface->h, SDL_GetError()));
        return false;
    }
    if (w.canvas) SDL_DestroyTexture(w.canvas);
    w.canvas = canvas;
    w.canvasWidth = surface->w;
    w.canvasHeight = surface->h;
    SDL_SetRenderTarget(w.renderer, nullptr);
    return SDL_SetRenderTarget(w.renderer, w.canvas) == 0;
}

void UpdateDisplaySize() {
    int w = 0, h = 0;
    if (g_window->canvas) FitCanvas(*g_window, false);
    if (SDL_GetRendererOutputSize(g_window->renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
    Screen::SetSize(w, h);
    Canvas::SetScreenSize(w, h);
}

// Copies a drawn area of the canvas into the window's surface, narrowed to the rows and columns
// whose pixels differ from those the surface holds; false when none differ.
bool TakeChanged(Window& w, SDL_Surface* surface, SDL_Rect& r) {
    SDL_Rect all{0, 0, surface->w, surface->h};
    if (!SDL_IntersectRect(&r, &all, &r)) return false;
    const uint32_t format = surface->format->format;
    auto* base = static_cast<uint8_t*>(surface->pixels);
    if (surface->format->BytesPerPixel != 4) {
        SDL_RenderReadPixels(w.renderer, &r, format,
                             base + static_cast<size_t>(r.y) * surface->pitch +
                                 static_cast<size_t>(r.x) * surface->format->BytesPerPixel,
                             surface->pitch);
        return true;
    }
    // The usual window formats are packed here from the canvas's own bytes (SDL's general
    // conversion costs more than the copy); others are converted by SDL.
    const bool packed = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    const uint32_t shown = format == SDL_PIXELFORMAT_RGB888 ? 0x00ffffffu : 0xffffffffu;
    const size_t row = static_cast<size_t>(r.w) * 4;
    w.scratch.resize(row * static_cast<size_t>(r.h));
    if (SDL_RenderReadPixels(w.renderer, &r, packed ? uint32_t{SDL_PIXELFORMAT_RGBA32} : format,
                             w.scratch.data(), static_cast<int>(row)) != 0)
        return false;
    int x0 = r.w, x1 = -1, y0 = r.h, y1 = -1;
    for (int y = 0; y < r.h; ++y) {
        const uint8_t* from = w.scratch.data() + row * static_cast<size_t>(y);
        auto* was = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(r.y + y) * surface->pitch) + r.x;
        for (int x = 0; x < r.w; ++x) {
            const uint8_t* c = from + static_cast<size_t>(x) * 4;
            uint32_t now;
            if (packed)
                now = uint32_t{c[3]} << 24 | uint32_t{c[0]} << 16 | uint32_t{c[1]} << 8 | c[2];
            else
                std::memcpy(&now, c, 4);
            if (((now ^ was[x]) & shown) == 0) continue;
            was[x] = now;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < x0) return false;
    r = {r.x + x0, r.y + y0, x1 - x0 + 1, y1 - y0 + 1};
    return true;
}

// Shows the software canvas: the areas drawn, or all of it.
void ShowCanvas(Window& w, const std::vector<Rect>& drawn) {
    SDL_Surface* surface = SDL_GetWindowSurface(w.window);
    if (!surface) return;
    const bool whole = drawn.empty() || surface->w != w.canvasWidth || surface->h != w.canvasHeight;
    if (!whole) {
        w.rects.clear();
        for (const Rect& a : drawn) {
            SDL_Rect r{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(a.width),
                       static_cast<int>(a.height)};
            if (TakeChanged(w, surface, r)) w.rects.push_back(r);
        }
        if (w.rects.empty() ||
            SDL_UpdateWindowSurfaceRects(w.window, w.rects.data(), static_cast<int>(w.rects.size())) == 0)
            return;
    }
    SDL_Rect all{0, 0, std::min(surface->w, w.canvasWidth), std::min(surface->h, w.canvasHeight)};
    SDL_RenderReadPixels(w.renderer, &all, surface->format->format, surface->pixels, surface->pitch);
    SDL_UpdateWindowSurface(w.window);
}

// The window's picture must be drawn again whatever the next draw list is.
void Invalidate() {
    if (g_window) g_window->presented = false;
}

void RenderFrame() {
    if (!g_window || g_window->minimised) return;
    Window& w = *g_window;
    UpdateDisplaySize();
    RenderPipeline::Build(w.list, Screen::Width(), Screen::Height());
    // In software, copies stand where SDL draws them: one that moved by less than a pixel (a
    // drifting particle) leaves the frame as it was.
    if (w.drawer->software()) SdlDrawListRenderer::SnapCopies(w.list);
    // An unchanged picture is neither rasterised nor presented: an idle screen costs its update.
    const bool partial = w.damage.Compare(w.list, w.areas) && w.presented;
    if (partial && w.areas.empty()) return;
    // The software renderer draws into the window's own surface, which keeps its pixels between
    // presents, so only what changed is drawn again; an accelerated one redraws whole frames.
    if (partial && w.drawer->software())
        w.drawer->Draw(w.list, w.areas);
    else
        w.drawer->Draw(w.list);
    // What was drawn in areas goes to the window system as those areas alone, and only where the
    // pixels came out different from the ones it shows.
    if (w.canvas)
        ShowCanvas(w, w.drawer->DrawnAreas());
    else
        SDL_RenderPresent(w.renderer);
    if (!w.shownOnce) Debug::Log("Window: first frame shown");
    w.shownOnce = true;
    w.presented = true;
}

// The picture of the last draw list, drawn again into the back buffer and read from there; it is
// not presented, so the window keeps showing the same frame.
bool ReadFrame(CapturedFrame& out) {
    if (!g_window || g_window->list.width() <= 0) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(g_window->renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    g_window->drawer->Draw(g_window->list);
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (SDL_RenderReadPixels(g_window->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) !=
        0) {
        Debug::LogError(Format("Window: cannot read the frame back: {0}", SDL_GetError()));
        return false;
    }
    return true;
}

// Hands the Application's vsync setting to the renderer when it changes; the renderer may refuse.
void ApplyVSync() {
    const int wanted = Application::VSyncCount();
    if (wanted == g_window->appliedVSync) return;
    g_window->appliedVSync = wanted;
    if (SDL_RenderSetVSync(g_window->renderer, wanted > 0 ? 1 : 0) != 0) return;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(g_window->renderer, &info) == 0)
        g_window->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

// The frame period the loop holds to: the Application's target rate, else the display's
// (vsync paces presents) or 60 a second.
std::chrono::nanoseconds FramePeriod() {
    const int fps = Application::TargetFrameRate();
    const int rate = fps > 0 ? fps : 60;
    return std::chrono::nanoseconds(1'000'000'000LL / rate);
}
}  // namespace

bool SdlWindowBackend::Open(int width, int height, std::string& error) {
    Media::Install();
    if (g_window) return true;
    // SDL falls back to drivers that draw nowhere; only a driver asked for by name may be one.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool explicitDriver = asked && *asked;
#if defined(__linux__)
    if (!explicitDriver && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!explicitDriver && driver &&
        (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        error = "no window system found";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The software renderer draws into the window's surface; left to itself SDL may show that
    // surface through an OpenGL texture, which without a GPU is a second software raster (Mesa's)
    // of the whole window every frame, and its own tens of megabytes. The window system's own
    // shared-memory picture shows it for a copy. The environment may still ask for the texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto w = std::make_unique<Window>();
    w->window = SDL_CreateWindow("Ostrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (w->renderer) {
        w->vsync = true;
    } else {
        Debug::LogWarning(
            Format("Window: no accelerated renderer ({0}); drawing in software", SDL_GetError()));
        w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer) {
        error = SDL_GetError();
        SDL_DestroyWindow(w->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(w->renderer, &info) == 0) {
        w->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Debug::Log(
            Format("Window: {0}x{1}, renderer {2}{3}", width, height, info.name, w->vsync ? ", vsync" : ""));
    }
    if (info.name && std::strcmp(info.name, "software") == 0 && !FitCanvas(*w, true))
        Debug::LogWarning("Window: drawing straight into the window's surface");
    w->drawer = std::make_unique<SdlDrawListRenderer>(w->renderer);
    g_window = w.release();
    UpdateDisplaySize();
    SdlUrlOpener::Install();
    return true;
}

void SdlWindowBackend::Close() {
    if (!g_window) return;
    FrameLoop::SetHook(FrameStage::Render, nullptr);
    FrameCapture::SetReader(nullptr);
    g_window->drawer.reset();
    // SDL 2.26 leaks a command it queues when the renderer goes with a picture as its target.
    if (g_window->canvas) {
        SDL_SetRenderTarget(g_window->renderer, nullptr);
        SDL_DestroyTexture(g_window->canvas);
        g_window->canvas = nullptr;
    }
    SDL_DestroyRenderer(g_window->renderer);
    SDL_DestroyWindow(g_window->window);
    delete g_window;
    g_window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowBackend::HandleEvent(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    Application::Quit();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Before this frame's updates, so the layout and the camera follow at once.
                    if (g_window && g_window->canvas) FitCanvas(*g_window, true);
                    if (g_window) UpdateDisplaySize();
                    Invalidate();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    Invalidate();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (g_window) g_window->minimised = true;
                    SetPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (g_window) g_window->minimised = false;
                    Invalidate();
                    SetPause(false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) Input::QueueKeyDown(KeyCode::Escape);
            if (e.key.keysym.sym == SDLK_BACKSPACE) Input::QueueKeyDown(KeyCode::Backspace);
            if (e.key.keysym.sym == SDLK_t && !e.key.repeat) Input::QueueKeyDown(KeyCode::T);
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                Input::QueueKeyDown(KeyCode::Return);
            break;
        case SDL_TEXTINPUT:
            Input::QueueText(e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if ((e.type == SDL_MOUSEBUTTONDOWN) == g_pointers.mouseDown) break;
            g_pointers.mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
            Input::QueuePointer(Input::kMousePointer,
                                ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                                g_pointers.mouseDown ? PointerPhase::Down : PointerPhase::Up);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !g_pointers.mouseDown) break;
            Input::QueuePointer(Input::kMousePointer,
                                ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                                PointerPhase::Move);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 1, wh = 1;
            WindowSize(ww, wh);
            Vector2 pos = ToScreen(e.tfinger.x * ww, e.tfinger.y * wh);
            int id = FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                 : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                          : PointerPhase::Move;
            Input::QueuePointer(id, pos, phase);
            if (phase == PointerPhase::Up) g_pointers.fingers.erase(e.tfinger.fingerId);
            break;
        }
        default:
            break;
    }
}

int SdlWindowBackend::Run() {
    if (!g_window) return 1;
    MainThread::BindToCurrentThread();
    Input::Install();
    FrameLoop::SetHook(FrameStage::Render, &RenderFrame);
    FrameCapture::SetReader(&ReadFrame);
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!Application::QuitRequested()) {
        // One pump a frame; polling pumps the window system again for every event it returns.
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) HandleEvent(&e);
        if (Application::QuitRequested()) break;
        ApplyVSync();
        Clock::time_point now = Clock::now();
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        // A replay steps the recorded frames; once it runs out, the window goes on live.
        if (InputTape::Replaying()) InputTape::NextDelta(delta);
        FrameLoop::Step(delta);
        // Frames start on a fixed beat; the loop sleeps to the next one (a skipped present does not
        // wait for the display, so vsync alone would not hold the rate). One late frame does not
        // make the following ones hurry to catch up.
        const auto period = FramePeriod();
        due += period;
        const Clock::time_point after = Clock::now();
        if (due < after - period) due = after;
        if (due > after) std::this_thread::sleep_until(due);
    }
    Close();
    return 0;
}

}  // namespace Engine
