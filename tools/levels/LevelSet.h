#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/LevelSource.h"
#include "tools/levels/LevelValidator.h"

namespace Ostrel::Tools {

// An ordered level list: source paths relative to the sources folder, without ".json". A
// special level's 1-based position in the classic list is the key of its collection card, so
// entries are only ever appended.
struct LevelList {
    std::string name;
    std::vector<std::string> levels;
};

struct SetLevel {
    std::string list;  // "classic", "challenge", "tutorial" or "guide"
    int position = 0;  // 1-based within the list
    std::string path;
    LevelSource source;
};

struct SetIssue {
    std::string where;  // the source path, or the list
    ValidationIssue issue;
};

struct SetReport {
    std::vector<SetLevel> levels;
    std::vector<SetIssue> issues;

    bool HasErrors() const;
    int Count(const std::string& list) const;
};

// The shipped set: classic.json and challenge.json list the levels of the two lists in order;
// demo/tutorial.json and demo/guide.json are the tutorial's and the guide's figures.
class LevelSet {
public:
    static constexpr int kRun = 10;  // edge counts never fall within a run of this many levels

    static std::optional<LevelList> LoadList(const std::filesystem::path& file,
                                             std::vector<std::string>& errors);
    static SetReport Validate(const std::filesystem::path& sourceRoot,
                              const std::filesystem::path& assetsRoot);
    // Equal for two figures that differ only by position, size or mirroring (curves ignored).
    static std::string FigureKey(const LevelSource& source);
};

}  // namespace Ostrel::Tools
