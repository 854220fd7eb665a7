/*
 * Measures drawing at two depths: building the draw list from the world, and rendering a whole
 * frame in software. Both start with BuildScene, which resets the world, so AddUI has to come
 * after it or its canvas would be lost. Each makes one untimed pass and then repeats the same work
 * on a scene that does not change between iterations.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"

namespace {

using namespace Engine;

// A level-sized frame: 60 curved edges of 40 samples, 0.2 units wide, under a camera of size 5.8,
// and 30 sprites.
void BuildScene() {
    World::Reset();
    Resources::SetAssetsRoot(OSTREL_ASSETS_DIR);
    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 5.8f;
    cam->backgroundColor = Color(0.1f, 0.1f, 0.12f, 1);

    for (int i = 0; i < 60; ++i) {
        auto* line = GameObject::Create("Edge")->AddComponent<LineRenderer>();
        line->startWidth = line->endWidth = 0.2f;
        line->startColor = line->endColor = Color(0.9f, 0.5f + (i % 5) * 0.1f, 0.2f, 1);
        line->SetPositionCount(40);
        // Six columns by ten rows, one unit apart, with i / 6 as integer division: edge 17 is in
        // column 5, row 2, centred on (2.5, -2.5).
        float cx = -2.5f + (i % 6) * 1.0f, cy = -4.5f + (i / 6) * 1.0f;
        for (int k = 0; k < 40; ++k) {
            float t = k / 39.0f;
            // Each edge is one full sine wave 1.6 units long, wider than the column spacing, so
            // neighbours overlap. Adding i to the phase gives each edge a different curve.
            line->SetPosition(k, {cx + 1.6f * t - 0.8f, cy + 0.5f * std::sin(t * 6.2831853f + i), 0});
        }
    }
    // Each sprite is loaded once and shared by 15 of the dots.
    auto square = Sprite::Load("sprites/engine/square");
    auto disc = Sprite::Load("sprites/engine/disc");
    for (int i = 0; i < 30; ++i) {
        auto* go = GameObject::Create("Dot");
        go->transform()->SetPosition({-2.4f + (i % 6) * 0.96f, -4 + (i / 6) * 1.9f, 0});
        go->transform()->SetLocalScale({0.4f, 0.4f, 1});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = i % 2 ? square : disc;
        r->color = Color(0.3f, 0.7f, 1.0f, 1);
        r->sortingOrder = 1;
    }
}

void BM_BuildDrawList(benchmark::State& state) {
    BuildScene();
    DrawList list;
    // A first build outside the timing lets the list, which the loop reuses, reach its working
    // size.
    RenderPipeline::Build(list, 540, 960);
    for (auto _ : state) {
        RenderPipeline::Build(list, 540, 960);
        benchmark::DoNotOptimize(list.VertexCount());
    }
    state.counters["vertices"] = static_cast<double>(list.VertexCount());
    state.counters["triangles"] = static_cast<double>(list.IndexCount() / 3);
}

// The same scene with a screen of UI on top: 30 images and 10 labels.
void AddUI() {
    Canvas* canvas = UI::NewCanvas("bench", 10);
    for (int i = 0; i < 30; ++i) {
        Image* img =
            UI::NewImage("img", canvas->transform(), {160, 90}, Color::FromRgba32(90, 170, 250, 200));
        // Six columns by five rows around the centre anchor: image 29 is in column 5, row 4, at
        // (400, 420).
        UI::Place(img->gameObject(), {0.5f, 0.5f}, {-400.0f + (i % 6) * 160, -700.0f + (i / 6) * 280},
                  {150, 90});
    }
    for (int i = 0; i < 10; ++i) {
        Label* l = UI::NewLabel("label", canvas->transform(), {500, 90}, Format("Level {0}", i + 1), 56,
                                FontStyle::Bold, Color::White());
        // Label centres run from -800 to 820 in steps of 180, so the 90-high labels stay clear of
        // each other while some cross the images.
        UI::Place(l->gameObject(), {0.5f, 0.5f}, {0, -800.0f + i * 180}, {500, 90});
    }
}

void BM_SoftwareFrame(benchmark::State& state) {
    BuildScene();
    if (state.range(2)) AddUI();
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    OffscreenRenderer off(w, h);
    off.RenderWorld();
    for (auto _ : state) {
        off.RenderWorld();
        // Reading a pixel from the middle gives the rendered frame a use the compiler must
        // respect.
        benchmark::DoNotOptimize(off.GetPixel(w / 2, h / 2));
    }
}

}  // namespace

BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// The arguments are width, height and a 0 or 1 for the UI. The second case has four times the
// pixels of the first; the third differs from the first only by the UI.
BENCHMARK(BM_SoftwareFrame)
    ->Args({540, 960, 0})
    ->Args({1080, 1920, 0})
    ->Args({540, 960, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
