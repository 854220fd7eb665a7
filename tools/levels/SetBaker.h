#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Ostrel::Tools {

struct BakedFile {
    std::string path;  // relative to the assets folder, e.g. "levels/classic/house.json"
    std::string text;
};

struct BakedSet {
    std::vector<BakedFile> files;
    std::vector<std::string> errors;  // "<source>: <reason>"; nothing is written while there are any
};

// Bakes the shipped set into what the game loads: one file per classic level under
// levels/classic/, per challenge level under levels/challenge/ (named after the source's name),
// levels/Tutorial.json and levels/Guide.json, and the two level lists data/ClassicLevels.json and
// data/ChallengeLevels.json, which name the baked levels' resource paths in list order.
class SetBaker {
public:
    static BakedSet Bake(const std::filesystem::path& sourceRoot, const std::filesystem::path& assetsRoot);
    // Files under levels/classic/ and levels/challenge/ that the set no longer makes.
    static std::vector<std::filesystem::path> StaleFiles(const BakedSet& set,
                                                         const std::filesystem::path& assetsRoot);
    // Writes every file and removes the stale ones.
    static bool Write(const BakedSet& set, const std::filesystem::path& assetsRoot, std::string& error);
};

}  // namespace Ostrel::Tools
