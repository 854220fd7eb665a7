#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"
#include "gameplay/level/LevelTemplate.h"
#include "gameplay/level/PointConnection.h"

namespace Engine {
class GameObject;
class Material;
class Template;
class Transform;
}  // namespace Engine

namespace Ostrel::Core {

class Edge;
class GreyEdge;
struct LevelRecord;
class Point;

// A figure whose hand traces the solution on a looping timeline: the guide's demo and the
// tutorial's level. They share the figure's lists, the hand and the timeline; each keeps its own
// PlayHint and StopHint because they differ in what they reset and hide.
class DemoFigure : public Engine::Behaviour {
public:
    // Authored.
    Engine::Ref<Engine::Transform> lineContainer;
    Engine::Ref<Engine::Transform> greyLineContainer;
    const Engine::Template* edgeTemplate = nullptr;
    const Engine::Template* greyEdgeTemplate = nullptr;
    Engine::Ref<Engine::Transform> handTransform;
    Engine::Ref<Engine::GameObject> handObject;
    std::shared_ptr<Engine::Material> correctMaterial;
    std::shared_ptr<Engine::Material> hintMaterial;
    float lineWidth = 0.2f;
    std::vector<OStruct::PointConnection> pointConnectedList;
    Engine::Ref<Point> hintStartPoint;
    std::vector<Engine::Ref<Edge>> hintEdges;
    std::vector<Engine::Ref<Point>> listPoints;
    std::vector<Engine::Ref<Edge>> listEdges;
    int32_t edgeCountLeft = 0;
    std::vector<Engine::Ref<GreyEdge>> listGreyEdges;
    std::vector<Engine::Ref<Point>> hintCheckPoints;
    std::map<Point*, std::vector<Engine::Ref<Point>>> pointConnectedDict;

    // Run time.
    Engine::Motion::Tween hintTween;
    int32_t prevIndex = 0;

    void OnDestroy() override;

    // One update of the demonstration with the tween's value.
    void HintUpdate(float value);
    void SetLineMaterial(std::shared_ptr<Engine::Material> newMaterial);

    // Authoring.
    void Initialize();
    void BuildLevel();
    void MakeNewEdge(Point* aPoint, Point* bPoint);
    void RefreshLevel();
    void BuildGreyLevel();
    void BuildHint();
    void ClearAll();

protected:
    // The figure's points, edges, grey copies and solution path from a built figure.
    void TakeFigure(const LevelTemplate::Figure& figure, const LevelRecord& record);
    // The hidden hand under `root`, its fingertip on the hand object's position.
    void MakeHand(Engine::Transform* root);

    // The start of PlayHint: every edge empty and the hand shown at the path's start.
    void ResetHint();
    // Each path edge takes duration / N seconds; then `delay` seconds at rest; then again from the
    // start, without end.
    void LoopHint(float duration, float delay);
    // The start of StopHint: no timeline, and the path's edges empty.
    void ClearHint();

    // Where the hand goes for a sample of an edge's fill.
    virtual Engine::Vector3 HandTip(const Edge& edge, Engine::Vector3 sample) const { return sample; }
};

}  // namespace Ostrel::Core
