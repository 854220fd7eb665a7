/*
 * Times how long the ad on screen has been up and presses its close button once that is long
 * enough; until then the frame runs as usual. Step asks the overlay for the ad on each call,
 * Watched keeps the timing in g_watching, and a press that succeeds adds to g_closed.
 */
#include "app/AdAnswers.h"

#include <optional>
#include <string>

#include "app/EndScreenAnswers.h"
#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "sdk/core/AdOverlay.h"
#include "sdk/core/AdOverlayView.h"

namespace Ostrel::App {
namespace {

// A player looks a moment at an earned reward before closing.
constexpr double kBeatSeconds = 0.5;

struct Watching {
    std::string id;  // which ad is up
    double since = 0;
    double earnedAt = -1;
};
std::optional<Watching> g_watching;
int g_closed = 0;

std::string IdOf(const Sdk::FullScreenView& view) {
    return view.sdk + "/" + std::string(Sdk::AdKindName(view.kind)) + "/" + view.unitId + "/" +
           view.placement;
}

bool Watched(const Sdk::FullScreenView& view, double now) {
    // A different ad restarts both times; -1 marks a reward not yet earned.
    if (!g_watching || g_watching->id != IdOf(view)) g_watching = Watching{IdOf(view), now, -1};
    if (view.rewarded) {
        if (view.countdownSeconds > 0) return false;
        // Set once, on the first step that finds the countdown at zero: earned at 12.0, the ad may
        // be closed from 12.5.
        if (g_watching->earnedAt < 0) g_watching->earnedAt = now;
        return now - g_watching->earnedAt >= kBeatSeconds;
    }
    return now - g_watching->since >= Sdk::AdOverlay::DwellMs() / 1000.0;
}

}  // namespace

bool AdAnswers::OnScreen() {
    return Sdk::AdOverlay::Current().has_value();
}

int AdAnswers::Closed() {
    return g_closed;
}

void AdAnswers::Step(float delta) {
    std::optional<Sdk::FullScreenView> view = Sdk::AdOverlay::Current();
    if (!view) {
        g_watching.reset();
        Engine::FrameLoop::Step(delta);
        return;
    }
    auto* overlay = Engine::World::Get().FindObjectOfType<Sdk::AdOverlayView>();
    Engine::Button* close = overlay ? overlay->CloseButton() : nullptr;
    // Unscaled time, because AdPause holds the time scale at 0 while an ad is up.
    if (close && Watched(*view, Engine::Time::UnscaledTimeAsDouble()) &&
        EndScreenAnswers::PressIfReady(close->transform(), delta)) {
        ++g_closed;
        g_watching.reset();
        return;
    }
    Engine::FrameLoop::Step(delta);
}

}  // namespace Ostrel::App
