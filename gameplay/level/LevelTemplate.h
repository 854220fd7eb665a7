#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "gameplay/level/LevelRecord.h"

namespace Engine {
class GameObject;
class Material;
class Template;
class Transform;
}  // namespace Engine

namespace Ostrel::Core {

class Edge;
class GreyEdge;
class Point;

// Builds a level's object tree from its record:
//   <name>               Level
//     Container          one "Edge<i>" per edge: Edge + LineRenderer, "SmoothPoint<j>" children
//     Points             one "Point<i>" per point: Point (+ the dot, through IDotEffect's installer)
//     GreyLineContainer  one "GreyEdge<i>" per outline entry: GreyEdge + LineRenderer
//     BaseImage          SpriteRenderer (when the record has a picture)
//     CompletedHolder    hidden; CompleteImage (SpriteRenderer) inside (when it has a finished picture)
//     Pencil             hidden; its first child "PencilBody" wobbles and carries the pen's SpriteRenderer
class LevelTemplate {
public:
    static Engine::GameObject* Build(const LevelRecord& level, Engine::Transform* parent = nullptr);

    // The figure alone (points, edges with their lines and control points, grey copies when the
    // record asks for them) under the given holders, wired together as in a level. The tutorial
    // and guide figures, which have roots of their own, are built with it too.
    struct Figure {
        std::vector<Point*> points;
        std::vector<Edge*> edges;
        std::vector<GreyEdge*> greyEdges;
        Point* PointAt(int index) const;
        Edge* EdgeAt(int index) const;
    };
    static Figure BuildFigure(const LevelRecord& level, Engine::Transform* pointHolder,
                              Engine::Transform* edgeContainer, Engine::Transform* greyContainer,
                              std::shared_ptr<Engine::Material> greyMaterial);
    // The point each hint edge is drawn from: the start, then the far end of each edge but the
    // last; empty without hint edges, and null from a missing edge on.
    static std::vector<Engine::Ref<Point>> HintCheckPoints(Point* start,
                                                           const std::vector<Engine::Ref<Edge>>& hintEdges);
};

// Loads each level file (resource paths under assets/, e.g. "levels/Level001") and registers a
// template under that path. A file that is refused is logged and left out; the result holds
// the templates that were registered, in the order given.
std::vector<const Engine::Template*> RegisterLevelTemplates(const std::vector<std::string>& paths);

}  // namespace Ostrel::Core
