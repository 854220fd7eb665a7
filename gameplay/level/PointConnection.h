#pragma once

#include "engine/core/Ref.h"

namespace Ostrel::Core {
class Point;
}

namespace Ostrel::OStruct {

// An authoring description of the tutorial figure: two points joined by an edge.
struct PointConnection {
    Engine::Ref<Core::Point> firstPoint;
    Engine::Ref<Core::Point> connectedPoint;
};

}  // namespace Ostrel::OStruct
