#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class Template;
}

namespace Ostrel::Data {

// An ordered list of level templates, by the resource paths of their baked files
// ("levels/..."). A template is registered the first time it is asked for, so the list stays
// valid however often templates are registered again. Level index i selects entry i mod count.
class LevelSO {
public:
    std::vector<std::string> levels;

    static constexpr const char* kClassicPath = "data/ClassicLevels";
    static constexpr const char* kChallengePath = "data/ChallengeLevels";

    // The templates that load, in list order (a refused file is logged and left out).
    std::vector<const Engine::Template*> GetAllLevels() const;
    int LevelCount() const { return static_cast<int>(levels.size()); }
    // The template for a level index (any int, wrapping in both directions); null when the list
    // is empty or the file is refused.
    const Engine::Template* GetLevel(int levelIndex) const;
    // The 1-based list position of a level index: ((index + 1) mod count, 0 read as count);
    // 0 for an empty list.
    int ListPosition(int levelIndex) const;
    // Authoring aid: counts the special levels and logs "SPECIAL LEVELS = <count>".
    int CountSpecialLevel() const;
};

void from_json(const nlohmann::json& j, LevelSO& list);

}  // namespace Ostrel::Data
