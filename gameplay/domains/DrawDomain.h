#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Wait.h"
#include "engine/ui/PointerEvents.h"
#include "gameplay/interfaces/IPenSound.h"
#include "gameplay/interfaces/InterfaceRef.h"

namespace Engine {
class Camera;
class Routine;
}  // namespace Engine

namespace Ostrel::Core {

class Edge;
class IDrawController;
class IDrawScreen;
class Point;

// The stroke input of the classic mode, on the play screen's full-screen draw field. It applies
// the one-stroke rules to the controller's current level: starts at the point nearest the first
// touch, follows the finger along one edge at a time, turns at points, lets the player change
// the edge just begun, ends the stroke at a dead end and applies the lift rule. Only one finger
// drives a stroke; other pointers are ignored.
class DrawDomain : public Engine::Behaviour,
                   public Engine::IPointerDownHandler,
                   public Engine::IDragHandler,
                   public Engine::IPointerUpHandler {
public:
    // Authored lift rule: false, lifting the finger while drawing loses; true, the stroke pauses
    // and a touch near the pen goes on with it.
    bool newGameplay = false;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Point>
        targetPoint;               // where the current edge started; after a finished edge, the point reached
    Engine::Ref<Edge> targetEdge;  // none at a dead end
    int32_t pointID = -1;          // the stroke's finger, -1 for none
    bool pressing = false;
    bool updating = false;
    InterfaceRef<IPenSound> penSound;  // authored
    float timeReset = 0.1f;
    bool turnOnPenSound = false;
    float distPenMove = 0;
    Engine::Vector3 prevPos;
    Engine::Vector3 curPos;
    Engine::RoutineHandle afterLiftRoutine;
    Engine::WaitForSeconds wait1{0.15f};
    Engine::WaitForSeconds wait2{3.0f};

    // Pointer events of the draw field (screen positions, converted with mainCamera).
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;

    // The same rules on a world position (z 0).
    void PointerDown(int pointerId, Engine::Vector3 position);
    void PointerMove(int pointerId, Engine::Vector3 position);
    void PointerUp(int pointerId);

    // Back to idle; the play screen calls it when the controller enters Prepare. It also stops the
    // drawing sound, which a hint or skip right after a lift would otherwise leave looping.
    void ResetDrawField();
    void SetCamera(Engine::Ref<Engine::Camera> newCamera) { mainCamera = newCamera; }
    // Resume mode only: stops the after-lift routine and the pen wobble. The play screen calls it
    // before a skip, a hint and going home.
    void StopPenNoti();
    // The stroke's end: the controller decides win or loss.
    void DelayEndgame();

    void Update() override;

protected:
    // Who the rules report to, and what differs between the modes' twins of this class.
    virtual IDrawController* Controller() const;
    virtual IDrawScreen* Screen() const;
    virtual const std::vector<Engine::Ref<Point>>* CurrentPoints(IDrawController& controller) const;
    // Passed to the controller's decision at the stroke's end.
    virtual float WinDelay() const;
    // A first touch or a resume is taken only while this holds: once the level's opening has
    // ended, so a press meant for the screen that put the level up is no stroke.
    virtual bool TakesInput() const;

    // Where the candidate searches start: no real edge ranks this far away.
    static constexpr float kSearchFrom = 9999.0f;
    // The best of the point's unfinished edges other than `except` for the finger, or null; the
    // first of equally ranked edges wins. The classic rule takes the nearest inner sample.
    virtual Edge* BestEdge(Point& point, Engine::Vector3 position, const Edge* except);
    // The stroke switches to `candidate` only when it ranks strictly before the edge being drawn.
    virtual bool RanksBefore(Edge& candidate, Edge& current, Engine::Vector3 position);

    // Moments of the stroke that a mode may mark on the figure; the classic mode marks none.
    // The first edge was found at `start` and is about to be started.
    virtual void OnFirstEdgeFound(Point& /*start*/) {}
    // The edge begun at `from` is finished at `reached` (either may be null); the next edge has
    // not been chosen yet.
    virtual void OnEdgeFinished(Point* /*from*/, Point* /*reached*/) {}
    // The lift rule is about to end the level as lost.
    virtual void OnLostByLift(IDrawController& /*controller*/) {}

private:
    bool ToWorld(const Engine::PointerEventData& e, Engine::Vector3& world);
    void SelectNewEdge(Engine::Vector3 position);
    void SwitchToOtherEdge(Engine::Vector3 position);
    void StopPenSound();
    void StopAfterLift();
    Engine::Routine AfterLift();

    bool warnedNoCamera_ = false;
};

}  // namespace Ostrel::Core
