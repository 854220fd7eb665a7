/*
 * Turns a list of level file paths into templates on demand. from_json fills the list after
 * testing each path; GetLevel and GetAllLevels pass paths to Resolve, which looks for a registered
 * template first and registers the file only when there is none. ListPosition is pure arithmetic
 * on the index, and CountSpecialLevel reads the level records through LevelFile instead of the
 * templates.
 */
#include "gameplay/data/LevelSO.h"

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "gameplay/data/DataJson.h"
#include "gameplay/level/LevelFile.h"
#include "gameplay/level/LevelTemplate.h"

namespace Ostrel::Data {
namespace {

// A remainder in [0, count) for any index, negative ones included.
int Wrap(int index, int count) {
    // The % operator keeps the sign of its left operand: with 10 levels, -1 leaves -1 and becomes
    // 9, while 12 leaves 2. The count must not be 0.
    int r = index % count;
    return r < 0 ? r + count : r;
}

const Engine::Template* Resolve(const std::string& path) {
    if (const Engine::Template* found = Engine::Resources::FindTemplate(path)) return found;
    auto registered = Core::RegisterLevelTemplates({path});
    return registered.empty() ? nullptr : registered.front();
}

}  // namespace

std::vector<const Engine::Template*> LevelSO::GetAllLevels() const {
    std::vector<const Engine::Template*> all;
    all.reserve(levels.size());
    for (const std::string& path : levels)
        if (const Engine::Template* t = Resolve(path)) all.push_back(t);
    return all;
}

const Engine::Template* LevelSO::GetLevel(int levelIndex) const {
    // Tested before Wrap, which would otherwise divide by a count of 0.
    if (levels.empty()) {
        Engine::Debug::LogWarning("LevelSO: the level list is empty; no level to build");
        return nullptr;
    }
    return Resolve(levels[static_cast<size_t>(Wrap(levelIndex, LevelCount()))]);
}

// With 10 levels, index 9 leaves 0 and is read as position 10, index 10 gives 1, and index -2
// leaves -1, which becomes 9.
int LevelSO::ListPosition(int levelIndex) const {
    if (levels.empty()) return 0;
    // Computed in 64 bits so the last int index does not overflow.
    int position = static_cast<int>((static_cast<long long>(levelIndex) + 1) % LevelCount());
    if (position < 0) position += LevelCount();
    return position == 0 ? LevelCount() : position;
}

int LevelSO::CountSpecialLevel() const {
    int count = 0;
    for (const std::string& path : levels) {
        auto record = Core::LevelFile::Load(path);
        if (record && record->specialLevel) ++count;
    }
    Engine::Debug::Log("SPECIAL LEVELS = " + std::to_string(count));
    return count;
}

void from_json(const nlohmann::json& j, LevelSO& list) {
    DataJson::CheckFormat(j);
    const auto& levels = DataJson::Array(j, "levels", "");
    for (size_t i = 0; i < levels.size(); ++i) {
        std::string where = "levels[" + std::to_string(i) + "]";
        if (!levels[i].is_string()) DataJson::Fail(where, "", "is not a text");
        std::string path = levels[i].get<std::string>();
        // The ".." test looks at the whole text, so a file name such as "a..b" is refused too.
        if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos)
            DataJson::Fail(where, "", "must be a resource path inside the assets folder");
        list.levels.push_back(std::move(path));
    }
}

}  // namespace Ostrel::Data
