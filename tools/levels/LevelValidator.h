#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/LevelSource.h"

namespace Ostrel::Tools {

struct ValidationIssue {
    enum class Severity { Error, Warning };
    Severity severity = Severity::Error;
    std::string code;  // stable short name, e.g. "self-loop"
    std::string message;

    bool IsError() const { return severity == Severity::Error; }
};

struct ValidationOptions {
    // When set, the sprites a source names must exist as SVG files under it.
    std::filesystem::path assetsRoot;
};

// The rules a source must meet before it is baked: the level model's invariants and what makes a
// figure playable with a finger. Errors fail; warnings name what is merely poor.
class LevelValidator {
public:
    static constexpr float kMinPointSpacing = 0.5f;
    static constexpr float kMinEdgeLength = 0.5f;
    // Where two edges leave a shared point, their positions this far along each must lie at least
    // kMinEdgeSeparation apart, so that a finger can pick one of them.
    static constexpr float kSeparationProbe = 1.0f;
    static constexpr float kMinEdgeSeparation = 0.6f;
    static constexpr float kPointOnEdgeWarning = 0.3f;

    static std::vector<ValidationIssue> Validate(const LevelSource& source,
                                                 const ValidationOptions& options = {});
    static bool HasErrors(const std::vector<ValidationIssue>& issues);
    // Why `solution` is not a stroke drawing every edge of `source` once; nullopt when it is.
    static std::optional<std::string> CheckTrail(const LevelSource& source, const SourceSolution& solution);
};

}  // namespace Ostrel::Tools
