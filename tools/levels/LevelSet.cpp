/*
 * Loads the classic and challenge lists and the two demo figures, and gathers what is wrong with
 * them in one SetReport. Validate gets each list from LoadList, loads the listed sources in order,
 * passes each to LevelValidator and then compares it with those already taken. The paths, names
 * and figure keys seen so far are shared by both lists and the demo figures, so a clash between
 * lists is found too and is filed against the later source. Problems are collected as issues, and
 * a list or source that cannot be loaded is skipped while the rest are still checked.
 */
#include "tools/levels/LevelSet.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Ostrel::Tools {

namespace {

using Severity = ValidationIssue::Severity;

void Add(SetReport& r, const std::string& where, const std::string& code, const std::string& message,
         Severity severity = Severity::Error) {
    r.issues.push_back({where, {severity, code, message}});
}

}  // namespace

bool SetReport::HasErrors() const {
    return std::any_of(issues.begin(), issues.end(), [](const SetIssue& i) { return i.issue.IsError(); });
}

int SetReport::Count(const std::string& list) const {
    return static_cast<int>(
        std::count_if(levels.begin(), levels.end(), [&](const SetLevel& l) { return l.list == list; }));
}

std::optional<LevelList> LevelSet::LoadList(const std::filesystem::path& file,
                                            std::vector<std::string>& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back("cannot read the list");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // turns into an error entry.
    auto j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        errors.push_back("the list is not a JSON object");
        return std::nullopt;
    }
    auto format = j.find("format");
    if (format == j.end() || !format->is_number_integer() || format->get<long long>() != kLevelSourceFormat) {
        errors.push_back("format: missing or not " + std::to_string(kLevelSourceFormat));
        return std::nullopt;
    }
    LevelList list;
    if (auto name = j.find("list"); name != j.end() && name->is_string())
        list.name = name->get<std::string>();
    auto levels = j.find("levels");
    if (levels == j.end() || !levels->is_array()) {
        errors.push_back("levels: missing or not a list");
        return std::nullopt;
    }
    for (size_t i = 0; i < levels->size(); ++i) {
        const auto& v = (*levels)[i];
        const std::string path = v.is_string() ? v.get<std::string>() : std::string();
        // An entry that is not a string has become an empty path and fails here too. The search
        // for ".." is on plain text, so "a..b" is refused as well as "../a". One bad entry rejects
        // the whole list, because dropping it would shift the positions of the levels after it.
        if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') {
            errors.push_back("levels[" + std::to_string(i) + "]: expected a source path inside the folder");
            return std::nullopt;
        }
        list.levels.push_back(path);
    }
    return list;
}

// Moves the figure's centre to the origin, divides by the root mean square distance of the points
// from it, and writes the edges on a grid of 1/20 of that distance. For one edge from (0,0) to
// (2,0), the centre is (1,0) and the spread 1, giving "-20,0-20,0;". An edge from (0,0) to (20,0)
// has spread 10 and gives the same key. Points without edges are not written but still affect the
// centre and spread.
std::string LevelSet::FigureKey(const LevelSource& s) {
    if (s.points.empty()) return {};
    Engine::Vector2 centre;
    for (const auto& p : s.points) centre += p.position;
    centre = centre / static_cast<float>(s.points.size());
    float spread = 0;
    for (const auto& p : s.points) spread += (p.position - centre).SqrMagnitude();
    spread = std::sqrt(spread / static_cast<float>(s.points.size()));
    // When the points all but coincide, dividing by their spread would blow up rounding noise or
    // divide by zero.
    if (spread < 1e-4f) spread = 1;
    std::string best;
    // Bit 0 mirrors x and bit 1 mirrors y, so the four passes cover no flip, each single flip and
    // both together, which is a half turn. A quarter turn is not covered and gives a different key
    // in general.
    for (int flip = 0; flip < 4; ++flip) {
        const float fx = (flip & 1) ? -1.0f : 1.0f, fy = (flip & 2) ? -1.0f : 1.0f;
        auto q = [&](int v) {
            if (v < 0 || v >= static_cast<int>(s.points.size())) return std::make_pair(0L, 0L);
            const auto p = (s.points[v].position - centre) / spread;
            return std::make_pair(std::lround(p.x * fx * 20), std::lround(p.y * fy * 20));
        };
        std::vector<std::pair<std::pair<long, long>, std::pair<long, long>>> edges;
        for (const auto& e : s.edges) {
            auto a = q(e.a), b = q(e.b);
            // Ordering the ends here and sorting the edges below makes the key independent of the
            // direction and order in which the edges were listed.
            if (b < a) std::swap(a, b);
            edges.push_back({a, b});
        }
        std::sort(edges.begin(), edges.end());
        std::ostringstream o;
        for (const auto& [a, b] : edges)
            o << a.first << ',' << a.second << '-' << b.first << ',' << b.second << ';';
        // Mirror images produce the same four texts in a different order, so taking the smallest
        // gives them one common key.
        if (best.empty() || o.str() < best) best = o.str();
    }
    return best;
}

SetReport LevelSet::Validate(const std::filesystem::path& root, const std::filesystem::path& assetsRoot) {
    SetReport report;
    ValidationOptions options;
    options.assetsRoot = assetsRoot;
    std::set<std::string> paths;
    std::map<std::string, std::string> names, figures;

    // Loads and checks one source and appends it to the report, or returns null if it cannot be
    // loaded. The returned pointer refers into report.levels, so it must be used before another
    // call appends to that vector.
    auto take = [&](const std::string& list, int position, const std::string& path) -> const LevelSource* {
        std::vector<std::string> errors;
        auto source = LoadLevelSource(root / (path + ".json"), errors);
        for (const auto& e : errors) Add(report, path, "source", e);
        if (!source) return nullptr;
        for (auto& issue : LevelValidator::Validate(*source, options))
            report.issues.push_back({path, std::move(issue)});
        if (!paths.insert(path).second)
            Add(report, path, "listed-twice", "the source appears twice in the lists");
        if (source->name.empty()) {
            Add(report, path, "name", "the source has no name");
        } else if (auto [it, fresh] = names.emplace(source->name, path); !fresh && it->second != path) {
            Add(report, path, "duplicate-name",
                "the name \"" + source->name + "\" is also used by " + it->second);
        }
        if (auto [it, fresh] = figures.emplace(FigureKey(*source), path); !fresh && it->second != path)
            Add(report, path, "duplicate-figure", "the same figure as " + it->second);
        report.levels.push_back({list, position, path, std::move(*source)});
        return &report.levels.back().source;
    };

    report.levels.reserve(512);
    for (const std::string list : {"classic", "challenge"}) {
        std::vector<std::string> errors;
        auto levels = LoadList(root / (list + ".json"), errors);
        for (const auto& e : errors) Add(report, list + ".json", "list", e);
        if (!levels) continue;
        int previousEdges = 0;
        for (size_t i = 0; i < levels->levels.size(); ++i) {
            const int position = static_cast<int>(i) + 1;
            const LevelSource* s = take(list, position, levels->levels[i]);
            if (!s) continue;
            if (s->kind != LevelKind::Level)
                Add(report, levels->levels[i], "kind", "a list holds only list levels");
            if (s->challenge != (list == "challenge"))
                Add(report, levels->levels[i], "challenge-flag",
                    list == "challenge" ? "a challenge list level must be flagged challenge"
                                        : "a classic list level must not be flagged challenge");
            if (s->special && list == "challenge")
                Add(report, levels->levels[i], "special-challenge",
                    "the challenge mode has no collection cards");
            const int edges = static_cast<int>(s->edges.size());
            // The first level of each run is exempt. With runs of ten, position 11 (i = 10) may
            // have fewer edges than position 10, but position 12 is compared with position 11
            // again. Equal counts pass.
            if (i % kRun != 0 && edges < previousEdges)
                Add(report, levels->levels[i], "difficulty",
                    "position " + std::to_string(position) + " has fewer edges (" + std::to_string(edges) +
                        ") than the level before it in its run of ten (" + std::to_string(previousEdges) +
                        ")");
            previousEdges = edges;
        }
    }
    for (const auto& [list, kind] :
         {std::pair{std::string("tutorial"), LevelKind::Tutorial}, {"guide", LevelKind::Guide}}) {
        const std::string path = "demo/" + list;
        const LevelSource* s = take(list, 1, path);
        if (s && s->kind != kind)
            Add(report, path, "kind", "the " + list + " figure must be of kind " + list);
    }
    return report;
}

}  // namespace Ostrel::Tools
