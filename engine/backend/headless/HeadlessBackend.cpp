/*
 * Drives the engine without a window: one entry point steps a set number of frames, the other
 * steps until a wanted moment and saves that frame as a picture. Both first install the media
 * services and input and bind the main thread, then call FrameLoop::Step in a loop. The frame
 * delta is the caller's fixed value unless a tape is replaying, in which case the tape supplies it
 * and its end stops the loop.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/backend/Input.h"
#include "engine/backend/InputTape.h"
#include "engine/backend/media/Media.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Screen.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/MainThread.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void HeadlessBackend::Install() {
    Media::Install();
    // Headless frames are drawn only when asked for: a read-back rasters the world as it stands.
    FrameCapture::SetReader([](CapturedFrame& out) {
        // Built anew for each read-back, so it takes the screen size of that moment.
        OffscreenRenderer offscreen(Screen::Width(), Screen::Height());
        if (!offscreen.ok()) return false;
        offscreen.RenderWorld();
        out.width = offscreen.width();
        out.height = offscreen.height();
        return offscreen.ReadPixels(out.rgba);
    });
}

int HeadlessBackend::Run(int frames, float delta) {
    Install();
    MainThread::BindToCurrentThread();
    Input::Install();
    const bool replay = InputTape::Replaying();
    for (int i = 0; frames < 0 || i < frames; ++i) {
        // Checked before the tape is advanced, so a quit does not use up a recorded frame that
        // would never be stepped.
        if (Application::QuitRequested()) break;
        float d = delta;
        if (replay && !InputTape::NextDelta(d)) break;
        FrameLoop::Step(d);
    }
    return 0;
}

int HeadlessBackend::RunScreenshot(const std::string& file, float atSeconds, int width, int height,
                                   float delta) {
    Install();
    MainThread::BindToCurrentThread();
    Input::Install();
    OffscreenRenderer offscreen(width, height);
    if (!offscreen.ok()) return 1;
    // From the first frame, as a window of that size would, so the game lays out and fits its
    // camera for the picture it will take.
    Screen::SetSize(offscreen.width(), offscreen.height());
    Canvas::SetScreenSize(offscreen.width(), offscreen.height());
    bool done = false, saved = false;
    FrameLoop::SetHook(FrameStage::Render, [&] {
        // The small tolerance absorbs rounding in the summed deltas: a clock at 0.9999999 still
        // counts as 1 second instead of slipping a frame.
        if (done || Time::UnscaledTimeAsDouble() + 1e-6 < atSeconds) return;
        offscreen.RenderWorld();
        saved = offscreen.SavePng(file);
        // Set even when saving failed, so the loop ends and the result is 1 instead of a new try
        // each frame.
        done = true;
    });
    const bool replay = InputTape::Replaying();
    while (!done && !Application::QuitRequested()) {
        float d = delta;
        if (replay && !InputTape::NextDelta(d)) break;
        FrameLoop::Step(d);
    }
    // The hook captures this function's locals by reference, so it has to go before they do.
    FrameLoop::SetHook(FrameStage::Render, nullptr);
    if (saved)
        Debug::Log(Format("Screenshot written to {0} at {1} s", file, Time::UnscaledTime()));
    else if (!done)
        Debug::LogError(Format("Screenshot not taken: the game quit before {0} s", atSeconds));
    return saved ? 0 : 1;
}

}  // namespace Engine
