#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"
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

// The guide screen's small figure: a hand traces its solution in a loop in the demonstration
// material, and the finished path turns to the correct material before the loop starts again.
// It takes no strokes.
class LevelInBox : public Engine::Behaviour {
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

    // The figure of a baked guide file under a root of its own, with its holders and hand;
    // materials are left to the caller.
    static LevelInBox* Build(const LevelRecord& record, Engine::Transform* parent = nullptr);

    void OnDestroy() override;

    // Each path edge takes duration / N seconds whatever its length; then `delay` seconds at rest
    // in the correct material; then again from the start, without end.
    void PlayHint(float duration, float delay);
    void StopHint();
    // One update of the demonstration with the tween's value.
    void HintUpdate(float value);
    void SetLineMaterial(std::shared_ptr<Engine::Material> newMaterial);
    bool PlayingHint() const { return hintTween.IsAlive(); }

    // Authoring.
    void Initialize();
    void BuildLevel();
    void MakeNewEdge(Point* aPoint, Point* bPoint);
    void RefreshLevel();
    void BuildGreyLevel();
    void BuildHint();
    void ClearAll();
};

}  // namespace Ostrel::Core
