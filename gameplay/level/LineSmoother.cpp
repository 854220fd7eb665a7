#include "gameplay/level/LineSmoother.h"

#include <climits>
#include <cmath>

namespace Brisel {
namespace {

// Float to int as the authoring tools always did it: out-of-range and NaN give the smallest int.
int TruncateToInt(float q) {
    if (!(q > -2147483648.0f && q < 2147483648.0f)) return INT_MIN;
    return static_cast<int>(q);
}

// One coordinate as a cubic Hermite curve with keys at t = 0, 1, 2, ... and Catmull-Rom tangents
// (one-sided at the two ends), so the curve passes through every key.
float Tangent(const std::vector<Engine::Vector3>& p, size_t i, int axis) {
    auto v = [&](size_t k) { return axis == 0 ? p[k].x : (axis == 1 ? p[k].y : p[k].z); };
    size_t n = p.size();
    if (n < 2) return 0.0f;
    if (i == 0) return v(1) - v(0);
    if (i == n - 1) return v(n - 1) - v(n - 2);
    return (v(i + 1) - v(i - 1)) * 0.5f;
}

float Hermite(float p0, float m0, float p1, float m1, float u) {
    float u2 = u * u;
    float u3 = u2 * u;
    float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    float h10 = u3 - 2.0f * u2 + u;
    float h01 = -2.0f * u3 + 3.0f * u2;
    float h11 = u3 - u2;
    return h00 * p0 + h10 * m0 + h01 * p1 + h11 * m1;
}

}  // namespace

std::vector<Engine::Vector3> LineSmoother::SmoothLine(const std::vector<Engine::Vector3>& inputPoints,
                                                      float segmentSize) {
    std::vector<Engine::Vector3> out;
    const size_t n = inputPoints.size();
    if (n == 0) return out;
    std::vector<Engine::Vector3> tangents(n);
    for (size_t i = 0; i < n; ++i)
        tangents[i] = {Tangent(inputPoints, i, 0), Tangent(inputPoints, i, 1), Tangent(inputPoints, i, 2)};

    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        out.push_back(inputPoints[i]);
        if (i + 1 >= n) break;
        const Engine::Vector3& a = inputPoints[i];
        const Engine::Vector3& b = inputPoints[i + 1];
        int s = TruncateToInt(Engine::Vector3::Distance(a, b) / segmentSize);
        if (s < 2) continue;
        const Engine::Vector3& ma = tangents[i];
        const Engine::Vector3& mb = tangents[i + 1];
        for (int k = 1; k < s; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(s) + static_cast<float>(i);
            float u = t - static_cast<float>(i);
            out.push_back({Hermite(a.x, ma.x, b.x, mb.x, u), Hermite(a.y, ma.y, b.y, mb.y, u),
                           Hermite(a.z, ma.z, b.z, mb.z, u)});
        }
    }
    return out;
}

}  // namespace Brisel
