/*
 * Chains a level's hint edges into one list of points. WorldPath walks from the hint start point
 * and turns each edge's samples to run the way the walk goes; ScreenPath projects that result
 * through a camera.
 */
#include "app/SolutionStroke.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/Point.h"

namespace Ostrel::App {

std::vector<Engine::Vector3> SolutionStroke::WorldPath(const Core::Level& level) {
    std::vector<Engine::Vector3> path;
    Core::Point* from = level.hintStartPoint.Get();
    for (const auto& ref : level.hintEdges) {
        Core::Edge* edge = ref.Get();
        if (!edge) continue;
        std::vector<Engine::Vector3> samples;
        samples.reserve(edge->pointsInLine.size());
        for (const Engine::Vector3& local : edge->pointsInLine)
            samples.push_back(edge->transform()->TransformPoint(local));
        // An edge entered at its right point is walked backwards, so samples a, b, c become c, b,
        // a.
        if (from && from == edge->rightPoint.Get()) std::reverse(samples.begin(), samples.end());
        // This must follow the reversal test, which needs the point the walk came in by.
        from = edge->GetAnotherPoint(from);
        // Only the path's very first sample is dropped: five samples leave four, while a lone
        // sample is kept.
        const size_t first = path.empty() && samples.size() > 1 ? 1 : 0;
        path.insert(path.end(), samples.begin() + static_cast<long>(first), samples.end());
    }
    return path;
}

std::vector<Engine::Vector2> SolutionStroke::ScreenPath(const Core::Level& level,
                                                        const Engine::Camera& camera) {
    std::vector<Engine::Vector2> screen;
    for (const Engine::Vector3& world : WorldPath(level)) {
        Engine::Vector3 s = camera.WorldToScreenPoint(world);
        screen.emplace_back(s.x, s.y);
    }
    return screen;
}

}  // namespace Ostrel::App
