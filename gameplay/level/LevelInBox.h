#pragma once

#include <memory>

#include "engine/base/Vector3.h"
#include "gameplay/level/DemoFigure.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Ostrel::Core {

class Edge;
struct LevelRecord;

// The guide screen's small figure: a hand traces its solution in a loop in the demonstration
// material, and the finished path turns to the correct material before the loop starts again.
// It takes no strokes.
class LevelInBox : public DemoFigure {
public:
    // The figure of a baked guide file under a root of its own, with its holders and hand;
    // materials are left to the caller.
    static LevelInBox* Build(const LevelRecord& record, Engine::Transform* parent = nullptr);

    // Each path edge takes duration / N seconds whatever its length; then `delay` seconds at rest
    // in the correct material; then again from the start, without end.
    void PlayHint(float duration, float delay);
    void StopHint();
    bool PlayingHint() const { return hintTween.IsAlive(); }

protected:
    // The samples are in the edge's frame, and the figure stands wherever its screen put it.
    Engine::Vector3 HandTip(const Edge& edge, Engine::Vector3 sample) const override;
};

}  // namespace Ostrel::Core
