/*
 * Turns the live renderers and the registered sources into one frame's draw list. Build filters
 * and sorts the renderers, then opens a pass for each camera with a viewport, lets the renderers
 * and then the sources append to it, and tells the listeners. The sources run once more in a last
 * pass that has no camera. Building and registering use the same global lists without a lock, so
 * they must not run at the same time on different threads.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {
struct SourceEntry {
    int token;
    RenderPipeline::Source fn;
};
std::vector<SourceEntry> g_sources;
// Sources and end-of-camera listeners draw from this one counter, so a token handed to the wrong
// Remove method matches nothing.
int g_nextToken = 1;
// Kept between frames to reuse its storage. The raw pointers are meant only for the Build that
// collected them.
std::vector<Renderer*> g_visible;

// Flips y from a bottom-left to a top-left origin: on a target 1920 high, a rect at y 0 with
// height 480 lands at 1920 - 0 - 480 = 1440.
Rect TopLeftViewport(const Rect& bottomLeft, int height) {
    return {bottomLeft.x, height - bottomLeft.y - bottomLeft.height, bottomLeft.width, bottomLeft.height};
}

void RunSources(DrawContext& context) {
    for (size_t i = 0; i < g_sources.size(); ++i) {
        try {
            g_sources[i].fn(context);
        } catch (const std::exception& e) {
            Debug::LogError(Format("RenderPipeline: draw source failed: {0}", e.what()));
        }
        // Runs after a failure too, so the next source does not continue an item that a throwing
        // one left open.
        context.list.EndItem();
    }
}
}  // namespace

namespace {
// Built on the first call, so a listener can be registered even while other files' statics are
// being initialised.
std::vector<std::pair<int, std::function<void(Camera*)>>>& EndCameraListeners() {
    static std::vector<std::pair<int, std::function<void(Camera*)>>> listeners;
    return listeners;
}

// Over a copy: a listener may remove itself.
void NotifyEndCameraRendering(Camera* cam) {
    if (EndCameraListeners().empty()) return;
    auto listeners = EndCameraListeners();
    // A listener removed by an earlier one in this round is still called, because the copy holds
    // it.
    for (auto& entry : listeners) {
        try {
            if (entry.second) entry.second(cam);
        } catch (const std::exception& e) {
            Debug::LogError(Format("RenderPipeline: end-of-camera listener failed: {0}", e.what()));
        }
    }
}
}  // namespace

void RenderPipeline::Build(DrawList& list, int w, int h) {
    list.Reset(w, h);
    Rect full(0, 0, static_cast<float>(w), static_cast<float>(h));

    g_visible.clear();
    for (Renderer* r : Renderer::All())
        if (r->IsAlive() && !r->IsMarkedForDestroy() && r->gameObject() && r->isActiveAndEnabled())
            g_visible.push_back(r);
    // The registry's order changes whenever a renderer is destroyed, so creation order is restored
    // here to submit items in the same order each frame.
    std::sort(g_visible.begin(), g_visible.end(), [](const Renderer* a, const Renderer* b) {
        return a->creationSequence() < b->creationSequence();
    });

    auto cameras = Camera::allCameras();
    // Without a camera nothing else would clear the target.
    if (cameras.empty()) list.BeginPass(full, true, Color::Black());
    for (Camera* cam : cameras) {
        Rect viewport = TopLeftViewport(cam->PixelRect(w, h), h);
        // A camera with an empty viewport is left out entirely: no pass, no sources and no
        // end-of-camera call.
        if (viewport.width <= 0 || viewport.height <= 0) continue;
        list.BeginPass(viewport, cam->clearFlags == CameraClearFlags::SolidColor, cam->backgroundColor);
        DrawContext context(list, cam, cam->WorldToTargetPixels(w, h), cam->PixelsPerUnit(h), viewport);
        for (Renderer* r : g_visible) {
            int layer = r->gameObject()->layer;
            // Layer 5 tests mask bit 1 << 5 = 32. A layer outside 0 to 31 has no bit, and shifting
            // by it would be undefined, so it skips the test and is drawn.
            if (layer >= 0 && layer < 32 && !(cam->cullingMask & (1u << layer))) continue;
            r->BuildDrawItems(context);
            list.EndItem();
        }
        RunSources(context);
        NotifyEndCameraRendering(cam);
    }
    // Not cleared, so the cameras' picture stays beneath. The identity matrix and a scale of 1 let
    // sources work directly in target pixels.
    list.BeginPass(full, false, {});
    DrawContext overlay(list, nullptr, Matrix4x4::Identity(), 1.0f, full);
    RunSources(overlay);
    list.Sort();
}

int RenderPipeline::AddEndCameraRendering(std::function<void(Camera*)> listener) {
    int token = g_nextToken++;
    EndCameraListeners().push_back({token, std::move(listener)});
    return token;
}

void RenderPipeline::RemoveEndCameraRendering(int token) {
    auto& all = EndCameraListeners();
    all.erase(std::remove_if(all.begin(), all.end(), [&](const auto& e) { return e.first == token; }),
              all.end());
}

int RenderPipeline::AddSource(Source source) {
    int token = g_nextToken++;
    g_sources.push_back({token, std::move(source)});
    return token;
}

void RenderPipeline::RemoveSource(int token) {
    g_sources.erase(std::remove_if(g_sources.begin(), g_sources.end(),
                                   [&](const SourceEntry& e) { return e.token == token; }),
                    g_sources.end());
}

}  // namespace Engine
