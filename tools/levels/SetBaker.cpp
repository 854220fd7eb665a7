/*
 * Turns a whole folder of level sources into files in memory, then puts them on disk in a separate
 * step. Bake validates the set, bakes level by level, and gathers the paths and cards from which
 * the index files are made at the end. It returns either files or errors, not both. Write takes
 * that result, refuses one with errors, writes the files and then deletes what StaleFiles finds
 * left over.
 */
#include "tools/levels/SetBaker.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "gameplay/level/LevelFile.h"
#include "tools/levels/LevelSet.h"
#include "tools/levels/SourceBaker.h"

namespace Ostrel::Tools {

namespace {

namespace fs = std::filesystem;

constexpr const char* kListFolders[] = {"levels/classic", "levels/challenge"};

// The name becomes a file name, so it may not reach outside its folder.
bool IsFileName(const std::string& name) {
    // Dots and slashes fail the test, so "../house" and "house.json" are both refused. The cast
    // matters because isalnum is undefined for negative char values.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

// The path has no extension, since the lists store it that way and Bake adds ".json" for the file:
// "house" in classic gives levels/classic/house. Tutorial and guide ignore the source's name.
std::string ResourcePath(const SetLevel& level) {
    if (level.list == "tutorial") return "levels/Tutorial";
    if (level.list == "guide") return "levels/Guide";
    return "levels/" + level.list + "/" + level.source.name;
}

// The layout is built by hand with one path per line, while dump() does the quoting and escaping.
// An empty list closes on the same line, as "levels": [].
std::string ListText(const std::vector<std::string>& paths) {
    std::string out = "{\n  \"format\": 1,\n  \"levels\": [";
    for (size_t i = 0; i < paths.size(); ++i) {
        out += i ? ",\n    " : "\n    ";
        out += nlohmann::json(paths[i]).dump();
    }
    out += paths.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

// One collection card per special level of the classic list, keyed by its 1-based position and
// showing the level's finished picture.
std::string CollectionText(const std::vector<std::pair<int, std::string>>& cards) {
    std::string out = "{\n  \"format\": 1,\n  \"Collections\": [";
    for (size_t i = 0; i < cards.size(); ++i) {
        out += i ? ",\n    " : "\n    ";
        out += nlohmann::json({{"level", cards[i].first}, {"sprite", cards[i].second}}).dump();
    }
    out += cards.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

}  // namespace

BakedSet SetBaker::Bake(const fs::path& sourceRoot, const fs::path& assetsRoot) {
    BakedSet set;
    const SetReport report = LevelSet::Validate(sourceRoot, assetsRoot);
    for (const auto& i : report.issues)
        if (i.issue.IsError()) set.errors.push_back(i.where + ": " + i.issue.code + ": " + i.issue.message);
    // Stop before baking if validation found errors; warnings were dropped above and do not block
    // the set.
    if (!set.errors.empty()) return set;

    std::vector<std::string> classic, challenge;
    std::vector<std::pair<int, std::string>> cards;
    for (const auto& level : report.levels) {
        if (!IsFileName(level.source.name)) {
            set.errors.push_back(level.path + ": the name \"" + level.source.name +
                                 "\" cannot name a file (letters, digits, - and _ only)");
            continue;
        }
        std::string error;
        auto text = SourceBaker::Bake(level.source, error);
        if (!text) {
            set.errors.push_back(level.path + ": " + error);
            continue;
        }
        const std::string path = ResourcePath(level);
        if (level.list == "classic") {
            classic.push_back(path);
            // The card is decided from the baked text, so this must run before the text is moved
            // into set.files. The level's path is already in classic, so size() is its 1-based
            // position: 3 for the third classic level.
            auto record = Ostrel::Core::LevelFile::Parse(*text, path);
            if (record && record->specialLevel)
                cards.emplace_back(static_cast<int>(classic.size()),
                                   record->completeImage ? record->completeImage->sprite : std::string());
        }
        if (level.list == "challenge") challenge.push_back(path);
        set.files.push_back({path + ".json", std::move(*text)});
    }
    set.files.push_back({"data/ClassicLevels.json", ListText(classic)});
    set.files.push_back({"data/ChallengeLevels.json", ListText(challenge)});
    set.files.push_back({"data/CollectionData.json", CollectionText(cards)});
    // A level that failed is absent from the lists and shifts later card positions, so one error
    // discards all the output.
    if (!set.errors.empty()) set.files.clear();
    return set;
}

std::vector<fs::path> SetBaker::StaleFiles(const BakedSet& set, const fs::path& assetsRoot) {
    std::set<fs::path> made;
    // Both sides are normalized because paths are compared by spelling: "assets/./levels" and
    // "assets/levels" must match.
    for (const auto& f : set.files) made.insert((assetsRoot / f.path).lexically_normal());
    std::vector<fs::path> stale;
    for (const char* folder : kListFolders) {
        std::error_code ec;
        // With ec, a folder that cannot be opened yields an empty range instead of throwing.
        for (const auto& entry : fs::directory_iterator(assetsRoot / folder, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            if (!made.count(entry.path().lexically_normal())) stale.push_back(entry.path());
        }
    }
    std::sort(stale.begin(), stale.end());
    return stale;
}

bool SetBaker::Write(const BakedSet& set, const fs::path& assetsRoot, std::string& error) {
    // A failed set has no files, so going on would make every baked level in the list folders look
    // stale and delete it.
    if (!set.errors.empty()) {
        error = "the set has errors; nothing was written";
        return false;
    }
    for (const auto& f : set.files) {
        const fs::path file = assetsRoot / f.path;
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << f.text;
        // A failed folder creation or open leaves the stream in a failed state, so this one test
        // covers them too. Files written earlier stay.
        if (!out) {
            error = "cannot write " + file.string();
            return false;
        }
    }
    for (const auto& file : StaleFiles(set, assetsRoot)) {
        std::error_code ec;
        if (!fs::remove(file, ec)) {
            error = "cannot remove the stale file " + file.string();
            return false;
        }
    }
    return true;
}

}  // namespace Ostrel::Tools
