/*
 * Runs one stroke from touch to result. PointerDown starts or resumes it, PointerMove draws along
 * targetEdge and picks the next edge at each point, and PointerUp applies the lift rule. When no
 * edge is left, SelectNewEdge moves the phase to Delay and DelayEndgame asks the controller for
 * the result. Update runs beside this while updating is set, moving the pencil and switching the
 * pen sound by its speed. The controller's phase decides which events count, and pressing and
 * pointID tie the stroke to one finger.
 */
#include "gameplay/domains/DrawDomain.h"

#include "engine/base/Log.h"
#include "engine/base/Vector3.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"
#include "gameplay/interfaces/IDrawController.h"
#include "gameplay/interfaces/IDrawScreen.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/Point.h"

namespace Ostrel::Core {
namespace {

using Engine::Vector3;
using OEnum::GamePhase;

constexpr float kResumeRadius = 0.5f;
constexpr float kSoundCheckPeriod = 0.1f;
constexpr float kSoundThreshold = 0.01f;
constexpr float kDecisionDelay = 0.15f;
constexpr float kWinDelay = 0.4f;

}  // namespace

IDrawController* DrawDomain::Controller() const {
    return IDrawController::Classic();
}

IDrawScreen* DrawDomain::Screen() const {
    return IDrawScreen::Classic();
}

const std::vector<Engine::Ref<Point>>* DrawDomain::CurrentPoints(IDrawController& controller) const {
    Level* level = controller.GetCurrentLevel();
    return level ? &level->listPoints : nullptr;
}

// With no level there is no opening to wait for, so the answer is true.
bool DrawDomain::TakesInput() const {
    IDrawController* controller = Controller();
    Level* level = controller ? controller->GetCurrentLevel() : nullptr;
    return !level || level->OpeningEnded();
}

float DrawDomain::WinDelay() const {
    return kWinDelay;
}

Edge* DrawDomain::BestEdge(Point& point, Vector3 position, const Edge* except) {
    Edge* best = nullptr;
    float bestDistance = kSearchFrom;
    for (const auto& ref : point.GetEdges()) {
        Edge* edge = ref.Get();
        if (!edge || edge == except || edge->CheckCompleted()) continue;
        float d = edge->DistanceFromAPointToThis(position);
        if (d < bestDistance) {
            bestDistance = d;
            best = edge;
        }
    }
    return best;
}

bool DrawDomain::RanksBefore(Edge& candidate, Edge& current, Vector3 position) {
    return current.DistanceFromAPointToThis(position) > candidate.DistanceFromAPointToThis(position);
}

// Returns false and leaves world untouched while no camera is set, warning only the first time. z
// is forced to 0 so that distances are measured in the plane of the figure.
bool DrawDomain::ToWorld(const Engine::PointerEventData& e, Vector3& world) {
    if (!mainCamera) {
        if (!warnedNoCamera_)
            Engine::Debug::LogWarning(
                "DrawDomain: no camera set; pointer events are ignored until SetCamera");
        warnedNoCamera_ = true;
        return false;
    }
    world = Engine::UICamera::ScreenToWorld(mainCamera.Get(), e.position, 0);
    world.z = 0;
    return true;
}

void DrawDomain::OnPointerDown(Engine::PointerEventData& e) {
    Vector3 p;
    if (ToWorld(e, p)) PointerDown(e.pointerId, p);
}

void DrawDomain::OnDrag(Engine::PointerEventData& e) {
    Vector3 p;
    if (ToWorld(e, p)) PointerMove(e.pointerId, p);
}

void DrawDomain::OnPointerUp(Engine::PointerEventData& e) {
    PointerUp(e.pointerId);
}

void DrawDomain::PointerDown(int pointerId, Vector3 position) {
    IDrawController* controller = Controller();
    // A second finger is turned away here while the first one holds the stroke.
    if (!controller || pressing || pointID != -1 || !TakesInput()) return;

    GamePhase phase = controller->GetGamePhase();
    if (phase == GamePhase::Prepare) {
        pressing = true;
        pointID = pointerId;
        controller->ChangePhase(GamePhase::Playing);

        targetPoint = nullptr;
        if (const std::vector<Engine::Ref<Point>>* points = CurrentPoints(*controller)) {
            float best = kSearchFrom;
            for (const auto& ref : *points) {
                Point* point = ref.Get();
                if (!point) continue;
                float d = Vector3::Distance(position, point->GetPosition());
                if (d < best) {
                    best = d;
                    targetPoint = point;
                }
            }
        }
        if (!targetPoint) return;
        targetEdge = BestEdge(*targetPoint, position, nullptr);
        if (!targetEdge) return;
        OnFirstEdgeFound(*targetPoint);
        targetEdge->DrawFirstTime(position, targetPoint.Get());
        // The tip is read after DrawFirstTime, which has just placed the pen on the edge. Both
        // positions start from it, so the first sound check measures real movement and not a jump
        // from an old place.
        Vector3 tip = targetEdge->GetMouseOnEdge();
        controller->StartDrawLevel(tip);
        updating = true;
        prevPos = tip;
        curPos = tip;
        timeReset = kSoundCheckPeriod;
        return;
    }

    if (phase == GamePhase::Playing && newGameplay) {
        IDrawScreen* screen = Screen();
        // The distance is taken from the last pen position. A touch 0.6 away is refused and brings
        // up the pen reminder at once, without the rest of the wait; one 0.4 away resumes. After a
        // refusal pressing is still false, so the next touch can try again.
        if (Vector3::Distance(position, curPos) > kResumeRadius) {
            StopAfterLift();
            controller->PlayPenNoti();
            if (screen) screen->OpenNotification();
            return;
        }
        pressing = true;
        pointID = pointerId;
        // This also cancels AfterLift, which would otherwise clear updating and stop the sound in
        // the middle of the resumed stroke.
        StopPenNoti();
        if (screen) screen->CloseNotification();
        updating = true;
    }
}

void DrawDomain::PointerMove(int pointerId, Vector3 position) {
    IDrawController* controller = Controller();
    if (!controller || pointerId != pointID || !pressing) return;
    if (controller->GetGamePhase() != GamePhase::Playing || !targetEdge || !targetPoint) return;

    targetEdge->DrawFollowFinger(position);
    if (targetEdge->CheckCompleted()) {
        // The start point is kept aside because targetPoint is replaced before the hook needs both
        // ends. SelectNewEdge then searches from the point just reached.
        Point* from = targetPoint.Get();
        targetPoint = targetEdge->GetAnotherPoint(from);
        OnEdgeFinished(from, targetPoint.Get());
        SelectNewEdge(position);
    } else if (targetEdge->CanSwitch()) {
        SwitchToOtherEdge(position);
    }
}

void DrawDomain::SelectNewEdge(Vector3 position) {
    IDrawController* controller = Controller();
    Edge* next = targetPoint ? BestEdge(*targetPoint, position, nullptr) : nullptr;
    // Reported for the last edge too, and before the phase changes, so the controller has counted
    // it by the time IsWin is called.
    if (controller) controller->FinishOneEdge();
    if (next) {
        targetEdge = next;
        next->DrawFirstTime(position, targetPoint.Get());
        return;
    }
    targetEdge = nullptr;
    // In Delay, PointerMove does nothing and PointerUp only releases the finger, so lifting it
    // during the 0.15 second wait does not lose the level.
    if (controller) controller->ChangePhase(GamePhase::Delay);
    Invoke("DelayEndgame", kDecisionDelay, [this] { DelayEndgame(); });
}

// Lets the player change the edge just begun. The other edge must rank strictly better, so at
// equal distances the current one stays and the stroke does not flip between them. The old edge is
// reset before the new one is drawn from the same point.
void DrawDomain::SwitchToOtherEdge(Vector3 position) {
    if (!targetPoint || !targetEdge) return;
    Edge* other = BestEdge(*targetPoint, position, targetEdge.Get());
    if (!other || !RanksBefore(*other, *targetEdge, position)) return;
    targetEdge->ResetEdge();
    targetEdge = other;
    other->DrawFirstTime(position, targetPoint.Get());
}

void DrawDomain::DelayEndgame() {
    StopPenSound();
    updating = false;
    if (IDrawController* controller = Controller()) controller->IsWin(WinDelay());
}

void DrawDomain::PointerUp(int pointerId) {
    if (pointerId != pointID || !pressing) return;
    // The finger is released before the phase is looked at, so a lift outside Playing still leaves
    // the field ready for the next touch.
    pressing = false;
    pointID = -1;
    IDrawController* controller = Controller();
    if (!controller || controller->GetGamePhase() != GamePhase::Playing) return;
    if (!newGameplay) {
        StopPenSound();
        updating = false;
        OnLostByLift(*controller);
        controller->LoseImmediately();
        return;
    }
    // A routine left from an earlier lift is stopped first, so that only one runs and the handle
    // refers to it.
    StopAfterLift();
    afterLiftRoutine = StartCoroutine(AfterLift());
}

Engine::Routine DrawDomain::AfterLift() {
    co_await wait1;
    StopPenSound();
    updating = false;
    co_await wait2;
    afterLiftRoutine = {};
    if (IDrawController* controller = Controller()) controller->PlayPenNoti();
}

void DrawDomain::StopAfterLift() {
    if (afterLiftRoutine) StopCoroutine(afterLiftRoutine);
    afterLiftRoutine = {};
}

void DrawDomain::StopPenNoti() {
    if (!newGameplay) return;
    StopAfterLift();
    if (IDrawController* controller = Controller()) controller->StopPenNoti();
}

// The flag follows the sound, so that a stroke resumed after a stop turns the sound on again.
void DrawDomain::StopPenSound() {
    if (IPenSound* sound = penSound.Get()) sound->Stop();
    turnOnPenSound = false;
}

void DrawDomain::ResetDrawField() {
    StopPenSound();
    targetPoint = nullptr;
    targetEdge = nullptr;
    pressing = false;
    updating = false;
    turnOnPenSound = false;
    distPenMove = 0;
    pointID = -1;
    timeReset = kSoundCheckPeriod;
    prevPos = {};
    curPos = {};
}

void DrawDomain::Update() {
    if (!updating) return;
    bool moved = true;
    // The pen follows the edge being drawn. At a dead end there is no edge, so it rests on the
    // point reached until DelayEndgame clears updating. With neither, curPos keeps its last value.
    if (Edge* edge = targetEdge.Get())
        curPos = edge->GetMouseOnEdge();
    else if (Point* point = targetPoint.Get())
        curPos = point->GetPosition();
    else
        moved = false;
    if (moved) {
        if (IDrawController* controller = Controller()) controller->UpdateLevelPencil(curPos);
    }

    timeReset -= Engine::Time::DeltaTime();
    if (timeReset >= 0) return;
    timeReset = kSoundCheckPeriod;
    // Movement is measured since the last check, about 0.1 seconds ago, and not since the last
    // frame, so the result depends little on the frame rate. A move of 0.02 turns the sound on and
    // one of 0.005 turns it off. The flag limits Play and Stop to the moments when the state
    // changes.
    distPenMove = Vector3::Distance(prevPos, curPos);
    prevPos = curPos;
    if (distPenMove > kSoundThreshold && !turnOnPenSound) {
        turnOnPenSound = true;
        if (IPenSound* sound = penSound.Get()) sound->Play();
    } else if (distPenMove < kSoundThreshold && turnOnPenSound) {
        turnOnPenSound = false;
        if (IPenSound* sound = penSound.Get()) sound->Stop();
    }
}

}  // namespace Ostrel::Core
