/*
 * Plays the tutorial with a simulated finger, stepping the frame loop itself. Win waits for Ready,
 * turns the level's hint edges into a path, drags the pointer along it and checks the controller's
 * result. PressButton then waits for the tutorial screen's button and holds it briefly. Both
 * halves wait through StepUntil, so a stuck screen ends in a printed line and false.
 */
#include "app/TutorialAutoplay.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Application.h"
#include "engine/render/Camera.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/boxes/ScreenManager.h"
#include "gameplay/controllers/TutorialController.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/Point.h"
#include "gameplay/level/TutorialLevel.h"
#include "screens/play/BlockBox.h"
#include "screens/play/TutorialBox.h"

namespace Ostrel::App {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Manager::TutorialController;
using OEnum::GamePhase;

constexpr int kFinger = Engine::Input::kMousePointer;
// Path points queued between two frames while drawing: 31 points make 30 moves, spread over ten
// frames.
constexpr int kSamplesPerFrame = 3;
constexpr float kTimeout = 10.0f;

// Steps frames until `done` holds. The condition is tested first, so no frame passes if it already
// holds; running out of time or a quit request gives false. The limit is counted on the engine's
// clock.
bool StepUntil(const std::function<bool()>& done, float seconds, float delta) {
    const float until = Engine::Time::CurrentTime() + seconds;
    while (!done()) {
        if (Engine::Time::CurrentTime() > until || Engine::Application::QuitRequested()) return false;
        Engine::FrameLoop::Step(delta);
    }
    return true;
}

// The tutorial takes a stroke once the controller is in Prepare, neither the fake loading object
// nor the block screen is active, and the level's opening has ended.
bool Ready() {
    TutorialController* c = TutorialController::Instance();
    if (!c || c->gamePhase != GamePhase::Prepare) return false;
    if (c->fakeLoading && c->fakeLoading->activeSelf()) return false;
    Box::BlockBox* block = Vantix::ScreenManager::GetScreen<Box::BlockBox>();
    if (block && block->gameObject()->activeInHierarchy()) return false;
    Core::TutorialLevel* level = c->tutorialLevel.Get();
    return level && level->OpeningEnded();
}

// The same walk as SolutionStroke::WorldPath, so a change to the order or the dropped sample
// belongs in both.
std::vector<Vector3> SolutionPath(Core::TutorialLevel& level) {
    std::vector<Vector3> path;
    Core::Point* from = level.hintStartPoint.Get();
    for (const auto& ref : level.hintEdges) {
        Core::Edge* edge = ref.Get();
        if (!edge) continue;
        std::vector<Vector3> samples;
        for (const Vector3& local : edge->pointsInLine)
            samples.push_back(edge->transform()->TransformPoint(local));
        // Samples are flipped when the edge is entered at its right point; `from` moves on only
        // afterwards, because the test needs the entry point.
        if (from && from == edge->rightPoint.Get()) std::reverse(samples.begin(), samples.end());
        from = edge->GetAnotherPoint(from);
        // Skips the start point's own sample, so the finger first lands a little way along the
        // first edge.
        size_t first = path.empty() && samples.size() > 1 ? 1 : 0;
        path.insert(path.end(), samples.begin() + static_cast<long>(first), samples.end());
    }
    return path;
}

Vector2 ToScreen(Engine::Camera* camera, Vector3 world) {
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// The centre of the button inside the screen's button holder, in screen pixels.
bool ButtonCentre(Box::TutorialBox& box, Vector2& centre) {
    Engine::GameObject* holder = box.BtnContainer.Get();
    if (!holder || !holder->activeInHierarchy() || holder->transform()->childCount() == 0) return false;
    // Only the first child is looked at. If it has no RectTransform the answer is false, and the
    // caller goes on waiting.
    auto* rect = dynamic_cast<Engine::RectTransform*>(holder->transform()->GetChild(0));
    if (!rect) return false;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    centre = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    return true;
}

}  // namespace

// A lost or unready tutorial ends here without looking for the button.
bool TutorialAutoplay::Play(float delta) {
    return Win(delta) && PressButton(delta);
}

bool TutorialAutoplay::Win(float delta) {
    if (!StepUntil(Ready, kTimeout, delta)) {
        std::printf("autoplay: the tutorial never became ready\n");
        return false;
    }
    // Ready has just found the controller and its level, so both are used unchecked; it does not
    // cover the camera, which is tested below.
    TutorialController* c = TutorialController::Instance();
    Engine::Camera* camera = c->sceneCamera.Get();
    std::vector<Vector3> path = SolutionPath(*c->tutorialLevel);
    if (!camera || path.empty()) {
        std::printf("autoplay: the tutorial has no camera or no solution\n");
        return false;
    }
    const float started = Engine::Time::CurrentTime();
    Engine::Input::QueuePointer(kFinger, ToScreen(camera, path.front()), Engine::PointerPhase::Down);
    Engine::FrameLoop::Step(delta);
    // The first touch must have moved the phase from Prepare to Playing, or no move is sent. The
    // loop also ends early once the game leaves Playing.
    for (size_t i = 1; i < path.size() && c->gamePhase == GamePhase::Playing; ++i) {
        Engine::Input::QueuePointer(kFinger, ToScreen(camera, path[i]), Engine::PointerPhase::Move);
        if (i % kSamplesPerFrame == 0) Engine::FrameLoop::Step(delta);
    }
    // Handles moves left over from the last group: with nine points, steps come after moves 3 and
    // 6, leaving 7 and 8 queued.
    Engine::FrameLoop::Step(delta);
    // The finger stays down for up to a second while the end of the game registers. The return
    // value is dropped because gameResult decides below.
    StepUntil([c] { return c->gamePhase == GamePhase::Endgame; }, 1.0f, delta);
    // Lifted before the result is checked, so a loss does not leave the pointer held down either.
    Engine::Input::QueuePointer(kFinger, ToScreen(camera, path.back()), Engine::PointerPhase::Up);
    Engine::FrameLoop::Step(delta);
    if (c->gameResult != OEnum::GameResult::Win) {
        std::printf("autoplay: the tutorial was lost with %d edges left\n", c->tutorialLevel->edgeCountLeft);
        return false;
    }
    std::printf("autoplay: tutorial won in %.2f s\n", Engine::Time::CurrentTime() - started);
    std::fflush(stdout);
    return true;
}

bool TutorialAutoplay::PressButton(float delta) {
    Vector2 button;
    Box::TutorialBox* box = Vantix::ScreenManager::GetScreen<Box::TutorialBox>();
    // The wait also fills `button`, so the centre comes from the same frame in which the button
    // was found.
    if (!box || !StepUntil([box, &button] { return ButtonCentre(*box, button); }, kTimeout, delta)) {
        std::printf("autoplay: the tutorial shows no button\n");
        return false;
    }
    // Past the button's press animation before letting go.
    Engine::Input::QueuePointer(kFinger, button, Engine::PointerPhase::Down);
    // The condition never holds, so this simply runs frames for 0.2 s: about ten at a delta of
    // 0.02.
    StepUntil([] { return false; }, 0.2f, delta);
    Engine::Input::QueuePointer(kFinger, button, Engine::PointerPhase::Up);
    Engine::FrameLoop::Step(delta);
    return true;
}

}  // namespace Ostrel::App
