#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

// A walk through points along a Catmull-Rom curve at constant speed, optionally facing where it
// goes. The curve passes through every point; the table of sampled lengths is built once.
class PathDriver final : public TweenDriver {
public:
    PathDriver(Transform* target, std::vector<Vector3> points, const PathOptions& options);

    void Capture() override {}
    void Apply(const TweenSample& s) override;

    // The point at a fraction of the path's length.
    Vector3 PointAt(float fraction) const;
    float Length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }

    static Quaternion LookRotation(Vector3 forward, Vector3 up);

private:
    Vector3 Curve(float param) const;

    Transform* target_;
    std::vector<Vector3> points_;
    std::vector<float> cumulative_;
    PathOptions options_;
};

}  // namespace Engine
