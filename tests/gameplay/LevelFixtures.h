#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/LevelBaker.h"
#include "gameplay/level/LevelRecord.h"
#include "gameplay/level/Point.h"

namespace Testing {

// A lone edge with its line renderer and two end points, over the given samples.
struct EdgeRig {
    Ostrel::Core::Edge* edge = nullptr;
    Ostrel::Core::Point* left = nullptr;
    Ostrel::Core::Point* right = nullptr;
    Engine::LineRenderer* line = nullptr;
};

inline EdgeRig MakeEdge(std::vector<Engine::Vector3> samples) {
    EdgeRig rig;
    auto* go = Engine::GameObject::Create("Edge");
    rig.line = go->AddComponent<Engine::LineRenderer>();
    rig.edge = go->AddComponent<Ostrel::Core::Edge>();
    rig.edge->lineRenderer = rig.line;
    rig.edge->widthOfThisLine = 0.2f;
    rig.edge->pointsInLine = std::move(samples);
    rig.edge->pointCount = static_cast<int>(rig.edge->pointsInLine.size());
    rig.edge->leftPointPosition = rig.edge->pointsInLine.front();
    rig.edge->rightPointPosition = rig.edge->pointsInLine.back();
    rig.edge->totalLength =
        Ostrel::Core::LevelBaker::MeasureSamples(rig.edge->pointsInLine, rig.edge->partsLength);
    rig.left = Engine::GameObject::Create("Left")->AddComponent<Ostrel::Core::Point>();
    rig.right = Engine::GameObject::Create("Right")->AddComponent<Ostrel::Core::Point>();
    rig.left->transform()->SetPosition(rig.edge->pointsInLine.front());
    rig.right->transform()->SetPosition(rig.edge->pointsInLine.back());
    rig.edge->leftPoint = rig.left;
    rig.edge->rightPoint = rig.right;
    return rig;
}

// Samples along the x axis at the given xs.
inline std::vector<Engine::Vector3> AlongX(std::vector<float> xs) {
    std::vector<Engine::Vector3> out;
    for (float x : xs) out.push_back({x, 0, 0});
    return out;
}

// A 2 x 2 square (points 0..3 counter-clockwise from the origin), edge i from point i to i+1,
// straight, baked with the level's tools; the solution walks round from point 0 (length 8).
inline Ostrel::Core::LevelRecord SquareRecord() {
    using Ostrel::Core::LevelBaker;
    Ostrel::Core::LevelRecord level;
    level.name = "Square";
    level.buildGrey = true;
    const Engine::Vector3 corners[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    for (const auto& c : corners) level.points.push_back({c, false, {}});
    for (int i = 0; i < 4; ++i) {
        Ostrel::Core::EdgeRecord edge;
        edge.leftPoint = i;
        edge.rightPoint = (i + 1) % 4;
        edge.controlPoints = {corners[i], corners[(i + 1) % 4]};
        level.edges.push_back(edge);
    }
    LevelBaker::BuildLevel(level);
    level.hintStartPoint = 0;
    level.hintEdges = {0, 1, 2, 3};
    LevelBaker::BuildHint(level);
    return level;
}

}  // namespace Testing
