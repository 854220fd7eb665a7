/*
 * Turns an edge into a smooth polyline and measures along it. Controls gathers the end points and
 * via points, Sample runs a cubic curve through them, and Length and At work on the resulting
 * samples. An empty list passes through each step without special handling by the caller.
 */
#include "tools/levels/EdgeCurve.h"

#include <cmath>

namespace Ostrel::Tools {

using Engine::Vector2;

std::vector<Vector2> EdgeCurve::Controls(const LevelSource& source, const SourceEdge& edge) {
    std::vector<Vector2> c;
    const int n = static_cast<int>(source.points.size());
    // An edge that names a missing point gives an empty list, so the positions are never read out
    // of range.
    if (edge.a < 0 || edge.a >= n || edge.b < 0 || edge.b >= n) return c;
    c.reserve(edge.via.size() + 2);
    c.push_back(source.points[edge.a].position);
    c.insert(c.end(), edge.via.begin(), edge.via.end());
    c.push_back(source.points[edge.b].position);
    return c;
}

std::vector<Vector2> EdgeCurve::Sample(const std::vector<Vector2>& p, float segmentSize) {
    std::vector<Vector2> out;
    const size_t n = p.size();
    if (n == 0 || !(segmentSize > 0)) return out;
    // Inner tangents are half the vector between the two neighbours, so adjoining pieces share a
    // direction and meet without a kink. The ends use their only neighbour.
    auto tangent = [&](size_t i) {
        if (n < 2) return Vector2{};
        if (i == 0) return p[1] - p[0];
        if (i == n - 1) return p[n - 1] - p[n - 2];
        return (p[i + 1] - p[i - 1]) * 0.5f;
    };
    for (size_t i = 0; i < n; ++i) {
        out.push_back(p[i]);
        if (i + 1 >= n) break;
        // The count comes from the straight distance, so samples on a strong bow lie further apart
        // than segmentSize. A distance of 1 with size 0.3 gives 3 steps, adding samples at t = 1/3
        // and 2/3.
        const double steps = std::floor(Vector2::Distance(p[i], p[i + 1]) / segmentSize);
        // Written so that NaN also skips the piece, and the upper limit bounds memory and keeps
        // the cast to int in range. The control points themselves are still output.
        if (!(steps >= 2) || steps > 100000) continue;
        const int s = static_cast<int>(steps);
        const Vector2 m0 = tangent(i), m1 = tangent(i + 1);
        for (int k = 1; k < s; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(s);
            const float t2 = t * t, t3 = t2 * t;
            const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2,
                        h11 = t3 - t2;
            out.push_back(p[i] * h00 + m0 * h10 + p[i + 1] * h01 + m1 * h11);
        }
    }
    return out;
}

float EdgeCurve::Length(const std::vector<Vector2>& s) {
    float total = 0;
    for (size_t i = 1; i < s.size(); ++i) total += Vector2::Distance(s[i - 1], s[i]);
    return total;
}

Vector2 EdgeCurve::At(const std::vector<Vector2>& s, float distance) {
    if (s.empty()) return {};
    for (size_t i = 1; i < s.size(); ++i) {
        const float d = Vector2::Distance(s[i - 1], s[i]);
        // Samples 1 apart and a distance of 1.5 leave 0.5 for the second piece, so its middle is
        // returned. Coincident samples are stepped over to avoid dividing by zero, and a distance
        // beyond the end gives the last sample.
        if (distance <= d && d > 0) return Vector2::Lerp(s[i - 1], s[i], distance / d);
        distance -= d;
    }
    return s.back();
}

}  // namespace Ostrel::Tools
