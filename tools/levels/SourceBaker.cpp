/*
 * Converts one level source into the record the game uses, and from there into file text.
 * BakeRecord validates first, settles on a solution, copies the source's fields and edges into a
 * record, then lets LevelBaker derive the rest and LevelFile check the result. Each failure
 * returns nullopt with the reason in error; Bake passes that through and otherwise serializes the
 * record.
 */
#include "tools/levels/SourceBaker.h"

#include "gameplay/level/LevelBaker.h"
#include "gameplay/level/LevelFile.h"
#include "tools/levels/EdgeCurve.h"
#include "tools/levels/LevelSolver.h"

namespace Ostrel::Tools {

namespace {

Engine::Vector3 At(Engine::Vector2 v) {
    return {v.x, v.y, 0};
}

std::optional<Core::PictureRecord> Picture(const std::string& sprite) {
    if (sprite.empty()) return std::nullopt;
    // The sprites are drawn frame-sized around the origin at the engine's 100 pixels per unit.
    return Core::PictureRecord{sprite, {0, 0, 0}, {1, 1, 1}};
}

}  // namespace

std::optional<Core::LevelRecord> SourceBaker::BakeRecord(const LevelSource& source, std::string& error,
                                                         const ValidationOptions& options) {
    // Only the first error is reported; warnings are skipped and lost here.
    for (const auto& issue : LevelValidator::Validate(source, options)) {
        if (!issue.IsError()) continue;
        error = issue.code + ": " + issue.message;
        return std::nullopt;
    }
    // A solution given by the source is taken as it stands, and the solver runs only when there is
    // none.
    const auto solution = source.solution ? source.solution : LevelSolver::Solve(source);
    if (!solution) {
        error = "no stroke draws every edge once";
        return std::nullopt;
    }

    Core::LevelRecord level;
    level.name = source.name;
    level.frame = FrameSize(source.kind);
    level.lineWidth = source.lineWidth;
    level.levelAnchored = source.anchor;
    level.specialLevel = source.special;
    level.challenge = source.challenge;
    level.buildGrey = source.BuildsGrey();
    level.baseImage = Picture(source.picture);
    level.completeImage = Picture(source.completePicture);
    level.matchingColor = source.matchingColor;
    for (const auto& p : source.points) level.points.push_back({At(p.position), p.dot, {}});
    for (const auto& e : source.edges) {
        Core::EdgeRecord edge;
        edge.leftPoint = e.a;
        edge.rightPoint = e.b;
        // The ends come from the shared points, so an edge with two via points gets four control
        // points, in order from a to b. The indices are not checked here, so validation has to
        // come first.
        edge.controlPoints.push_back(At(source.points[static_cast<size_t>(e.a)].position));
        for (auto v : e.via) edge.controlPoints.push_back(At(v));
        edge.controlPoints.push_back(At(source.points[static_cast<size_t>(e.b)].position));
        edge.lineSegmentSize = EdgeCurve::kSegmentSize;
        level.edges.push_back(std::move(edge));
    }
    level.hintStartPoint = solution->start;
    level.hintEdges = solution->edges;

    // Both calls work on the record in place, so the points, edges and hint fields must be filled
    // in by now.
    Core::LevelBaker::BuildLevel(level);
    Core::LevelBaker::BuildHint(level);
    // Check returns an empty string for a sound record, otherwise the rule that was broken.
    if (std::string broken = Core::LevelFile::Check(level); !broken.empty()) {
        error = "the baked level breaks a rule of the level file: " + broken;
        return std::nullopt;
    }
    return level;
}

std::optional<std::string> SourceBaker::Bake(const LevelSource& source, std::string& error,
                                             const ValidationOptions& options) {
    auto level = BakeRecord(source, error, options);
    if (!level) return std::nullopt;
    return Core::LevelFile::Write(*level);
}

}  // namespace Ostrel::Tools
