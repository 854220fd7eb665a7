/*
 * Places a transform on a smooth curve through given points so that equal progress covers nearly
 * equal distance. The constructor samples Curve and stores running lengths in cumulative_; PointAt
 * searches that table to turn a fraction of the length back into a curve parameter. Apply sets the
 * position and, if asked, a rotation towards a second point further along.
 */
#include "engine/tween/PathDriver.h"

#include <algorithm>
#include <cmath>

namespace Engine {

PathDriver::PathDriver(Transform* target, std::vector<Vector3> points, const PathOptions& options)
    : target_(target), points_(std::move(points)), options_(options) {
    options_.subdivisions = std::clamp(options_.subdivisions, 1, 1000);
    if (points_.size() < 2) return;
    int samples = static_cast<int>(points_.size() - 1) * options_.subdivisions;
    // Entry j is the length up to parameter j / subdivisions: 4 points with 10 subdivisions give
    // 30 samples and 31 entries.
    cumulative_.reserve(static_cast<size_t>(samples) + 1);
    cumulative_.push_back(0);
    Vector3 prev = points_.front();
    for (int j = 1; j <= samples; ++j) {
        Vector3 p = Curve(static_cast<float>(j) / static_cast<float>(options_.subdivisions));
        cumulative_.push_back(cumulative_.back() + Vector3::Distance(prev, p));
        prev = p;
    }
}

// Needs at least two points. The whole part of param picks the segment and the rest is t; at the
// last point i stays one back and t becomes 1. The end segments use their own end point as the
// missing neighbour.
Vector3 PathDriver::Curve(float param) const {
    int last = static_cast<int>(points_.size()) - 1;
    int i = std::clamp(static_cast<int>(param), 0, last - 1);
    float t = std::clamp(param - static_cast<float>(i), 0.0f, 1.0f);
    const Vector3& p0 = points_[static_cast<size_t>(std::max(0, i - 1))];
    const Vector3& p1 = points_[static_cast<size_t>(i)];
    const Vector3& p2 = points_[static_cast<size_t>(i + 1)];
    const Vector3& p3 = points_[static_cast<size_t>(std::min(last, i + 2))];
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 PathDriver::PointAt(float fraction) const {
    if (points_.empty()) return {};
    if (points_.size() == 1) return points_.front();
    float total = cumulative_.back();
    if (total <= 0) return points_.front();
    float target = std::clamp(fraction, 0.0f, 1.0f) * total;
    // With lengths 0, 1, 3 and target 2, the search stops at 3, so j is 1 and local is 0.5.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), target);
    size_t j = it == cumulative_.begin() ? 0 : static_cast<size_t>(it - cumulative_.begin()) - 1;
    if (j + 1 >= cumulative_.size()) return points_.back();
    float span = cumulative_[j + 1] - cumulative_[j];
    float local = span > 0 ? (target - cumulative_[j]) / span : 0;
    return Curve((static_cast<float>(j) + local) / static_cast<float>(options_.subdivisions));
}

Quaternion PathDriver::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0) return Quaternion::Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // A forward parallel to up gives no right vector, so the z axis stands in for up, then x for
    // right.
    if (r.SqrMagnitude() == 0) r = Vector3::Cross({0, 0, 1}, f).Normalized();
    if (r.SqrMagnitude() == 0) r = {1, 0, 0};
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f.
    float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch solves first for a component that is large here, which keeps the divisor s well
    // away from zero.
    if (trace > 0) {
        float s = std::sqrt(trace + 1) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

void PathDriver::Apply(const TweenSample& s) {
    if (points_.empty()) return;
    float f = std::clamp(s.eased, 0.0f, 1.0f);
    // With increments 2, a path from x 0 to x 3 runs from 6 to 9.
    Vector3 offset = (points_.back() - points_.front()) * static_cast<float>(s.increments);
    Vector3 p = PointAt(f);
    if (options_.space == Space::World)
        target_->SetPosition(p + offset);
    else
        target_->SetLocalPosition(p + offset);
    if (options_.facing == PathFacing::None || options_.lookAhead <= 0) return;
    float ahead = f + options_.lookAhead;
    // Past the end the last stretch gives the direction: at 0.95 with lookAhead 0.1, from 0.9 to
    // 1.
    Vector3 dir = ahead <= 1 ? PointAt(ahead) - p : PointAt(1) - PointAt(1 - options_.lookAhead);
    if (dir.SqrMagnitude() < 1e-12f) return;
    Quaternion q;
    if (options_.facing == PathFacing::Face2D) {
        // Taking off 90 degrees points the local y axis along dir: moving straight up gives 0.
        float deg = std::atan2(dir.y, dir.x) * Quaternion::Rad2Deg - 90.0f;
        q = Quaternion::Euler(0, 0, deg);
    } else {
        q = LookRotation(dir, {0, 1, 0});
    }
    if (options_.space == Space::World)
        target_->SetRotation(q);
    else
        target_->SetLocalRotation(q);
}

}  // namespace Engine
