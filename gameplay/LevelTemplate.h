#pragma once

#include <string>
#include <vector>

#include "gameplay/LevelRecord.h"

namespace Engine {
class GameObject;
class Template;
class Transform;
}  // namespace Engine

namespace Ostrel::Core {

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
};

// Loads each level file (resource paths under assets/, e.g. "levels/Level001") and registers a
// template under that path. A file that is refused is logged and left out; the result holds
// the templates that were registered, in the order given.
std::vector<const Engine::Template*> RegisterLevelTemplates(const std::vector<std::string>& paths);

}  // namespace Ostrel::Core
