/*
 * Converts level sources between JSON text and LevelSource. LoadLevelSource parses a file and
 * hands it to ReadLevelSource, which checks types and shapes through the small Read helpers and
 * collects the errors. SaveLevelSource writes what LevelSourceText produces, and that text leaves
 * out optional fields that hold their defaults, relying on the reader to fill them in again.
 * Reading does not check that point and edge indices refer to existing entries, so code that uses
 * a loaded source has to check them itself.
 */
#include "tools/levels/LevelSource.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace Ostrel::Tools {

namespace {

using nlohmann::json;

bool ReadNumber(const json& j, float& out) {
    if (!j.is_number()) return false;
    double v = j.get<double>();
    if (!std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

// On failure x may already have been written while y has not, so the caller must drop the value
// when this returns false.
bool ReadVector(const json& j, Engine::Vector2& out) {
    if (!j.is_array() || j.size() != 2) return false;
    return ReadNumber(j[0], out.x) && ReadNumber(j[1], out.y);
}

// Accepts JSON integers only, so 2 passes and 2.0 does not. The limit of a million either way
// keeps the cast to int from losing anything. Negative values pass, because the number of points
// or edges is not known here.
bool ReadIndex(const json& j, int& out) {
    if (!j.is_number_integer()) return false;
    auto v = j.get<long long>();
    if (v < -1000000 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}

// A missing key leaves the default in place, but a key that is present with the wrong type, null
// included, is an error. The type of the field selects the check at compile time, and the last
// branch takes whatever is not bool, string or float as a vector, so a new field type needs its
// own branch.
template <typename T>
void ReadOptional(const json& j, const char* key, T& out, std::vector<std::string>& errors) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) {
            out = it->get<bool>();
            return;
        }
        errors.push_back(std::string(key) + ": expected true or false");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) {
            out = it->get<std::string>();
            return;
        }
        errors.push_back(std::string(key) + ": expected a text");
    } else if constexpr (std::is_same_v<T, float>) {
        if (!ReadNumber(*it, out)) errors.push_back(std::string(key) + ": expected a number");
    } else {
        if (!ReadVector(*it, out)) errors.push_back(std::string(key) + ": expected [x, y]");
    }
}

// Takes a short form such as [1, 2, true] or the object form {"x": 1, "y": 2, "dot": true}. The
// dot may be left out of both and then keeps its default of false. LevelSourceText writes the
// short form only.
bool ReadPoint(const json& j, SourcePoint& out) {
    if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
        if (!ReadNumber(j[0], out.position.x) || !ReadNumber(j[1], out.position.y)) return false;
        if (j.size() == 3) {
            if (!j[2].is_boolean()) return false;
            out.dot = j[2].get<bool>();
        }
        return true;
    }
    if (j.is_object()) {
        auto x = j.find("x"), y = j.find("y");
        if (x == j.end() || y == j.end()) return false;
        if (!ReadNumber(*x, out.position.x) || !ReadNumber(*y, out.position.y)) return false;
        if (auto d = j.find("dot"); d != j.end()) {
            if (!d->is_boolean()) return false;
            out.dot = d->get<bool>();
        }
        return true;
    }
    return false;
}

// Appends to the list it is given, so it expects an empty one, and may leave some points in it
// when a later one fails. An empty array is accepted and means no inner control points.
bool ReadVia(const json& j, std::vector<Engine::Vector2>& out) {
    if (!j.is_array()) return false;
    for (const auto& v : j) {
        Engine::Vector2 p;
        if (!ReadVector(v, p)) return false;
        out.push_back(p);
    }
    return true;
}

// Like points, edges have a short form, [0, 1] with an optional third element for the control
// points, and an object form with the keys a, b and via.
bool ReadEdge(const json& j, SourceEdge& out) {
    if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
        if (!ReadIndex(j[0], out.a) || !ReadIndex(j[1], out.b)) return false;
        return j.size() == 2 || ReadVia(j[2], out.via);
    }
    if (j.is_object()) {
        auto a = j.find("a"), b = j.find("b");
        if (a == j.end() || b == j.end()) return false;
        if (!ReadIndex(*a, out.a) || !ReadIndex(*b, out.b)) return false;
        if (auto v = j.find("via"); v != j.end()) return ReadVia(*v, out.via);
        return true;
    }
    return false;
}

// Rounds to three decimals and drops trailing zeros: 0.12345 gives "0.123" and 2.5 gives "2.5".
// For 10 the text "10.000" loses zeros only as far as the point, then the point itself, so the
// zero of "10" stays. The buffer holds the largest finite float, which needs 39 digits before the
// point.
std::string Number(float v) {
    double r = std::round(static_cast<double>(v) * 1000.0) / 1000.0;
    if (r == 0) r = 0;  // no "-0"
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.3f", r);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string VectorText(Engine::Vector2 v) {
    std::string out = "[";
    out.append(Number(v.x)).append(", ").append(Number(v.y)).append("]");
    return out;
}

}  // namespace

bool IsSafeResourcePath(const std::string& path) {
    // A colon is refused anywhere in the path, which rules out drive letters such as "C:" and
    // scheme prefixes.
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string::npos)
        return false;
    std::filesystem::path p(path);
    // Whole path parts are compared, so "a..b.png" passes while "art/../b.png" is refused, even
    // though it would resolve to a place inside the folder.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

Engine::Vector2 FrameSize(LevelKind kind) {
    return kind == LevelKind::Level ? Engine::Vector2{5.0f, 6.5f} : Engine::Vector2{4.0f, 4.0f};
}

// These names must match the ones ReadLevelSource compares with, or a saved tutorial or guide
// would no longer load.
const char* KindName(LevelKind kind) {
    switch (kind) {
        case LevelKind::Tutorial:
            return "tutorial";
        case LevelKind::Guide:
            return "guide";
        default:
            return "level";
    }
}

std::optional<LevelSource> ReadLevelSource(const json& j, std::vector<std::string>& errors) {
    // The caller's list may already hold errors from elsewhere, so success is judged by whether
    // this call added more, not by whether the list is empty.
    const size_t before = errors.size();
    if (!j.is_object()) {
        errors.push_back("the source is not a JSON object");
        return std::nullopt;
    }
    LevelSource s;
    auto format = j.find("format");
    if (format == j.end() || !format->is_number_integer()) {
        errors.push_back("format: missing or not a whole number");
        // A missing or different format ends the reading at once, since the other fields could not
        // be interpreted reliably. From here on, problems are only collected, so one run reports
        // as many as it can.
        return std::nullopt;
    }
    s.format = static_cast<int>(format->get<long long>());
    if (s.format != kLevelSourceFormat) {
        errors.push_back("format: version " + std::to_string(s.format) + " is not " +
                         std::to_string(kLevelSourceFormat));
        return std::nullopt;
    }
    ReadOptional(j, "name", s.name, errors);
    // The default stands for sources without a kind, which is also how LevelSourceText writes a
    // plain level.
    std::string kind = "level";
    ReadOptional(j, "kind", kind, errors);
    if (kind == "tutorial") {
        s.kind = LevelKind::Tutorial;
    } else if (kind == "guide") {
        s.kind = LevelKind::Guide;
    } else if (kind != "level") {
        errors.push_back("kind: \"" + kind + "\" is not level, tutorial or guide");
    }
    ReadOptional(j, "handDrawn", s.handDrawn, errors);
    ReadOptional(j, "special", s.special, errors);
    ReadOptional(j, "challenge", s.challenge, errors);
    ReadOptional(j, "lineWidth", s.lineWidth, errors);
    ReadOptional(j, "anchor", s.anchor, errors);
    ReadOptional(j, "picture", s.picture, errors);
    ReadOptional(j, "completePicture", s.completePicture, errors);
    ReadOptional(j, "matchingColor", s.matchingColor, errors);

    auto points = j.find("points");
    if (points == j.end() || !points->is_array()) {
        errors.push_back("points: missing or not a list");
    } else {
        for (size_t i = 0; i < points->size(); ++i) {
            SourcePoint p;
            if (ReadPoint((*points)[i], p)) {
                s.points.push_back(p);
            } else {
                // Skipping a bad point shifts the indices of those after it, which does no harm
                // because the error makes the whole source be discarded at the end. The message
                // uses the position in the file.
                errors.push_back("points[" + std::to_string(i) + "]: expected [x, y] or [x, y, dot]");
            }
        }
    }
    auto edges = j.find("edges");
    if (edges == j.end() || !edges->is_array()) {
        errors.push_back("edges: missing or not a list");
    } else {
        for (size_t i = 0; i < edges->size(); ++i) {
            SourceEdge e;
            if (ReadEdge((*edges)[i], e)) {
                s.edges.push_back(std::move(e));
            } else {
                errors.push_back("edges[" + std::to_string(i) +
                                 "]: expected [a, b] or [a, b, [[x, y], ...]]");
            }
        }
    }
    // A null solution counts the same as none at all. One that is present but malformed is an
    // error, not a missing solution.
    if (auto sol = j.find("solution"); sol != j.end() && !sol->is_null()) {
        SourceSolution solution;
        bool ok = sol->is_object();
        if (ok) {
            auto start = sol->find("start"), list = sol->find("edges");
            ok = start != sol->end() && ReadIndex(*start, solution.start) && list != sol->end() &&
                 list->is_array();
            // The loop stops at the first bad index. The -1 stored for it goes away with the local
            // solution, which is moved into the source only when everything was read.
            for (size_t i = 0; ok && i < list->size(); ++i) {
                int e = -1;
                ok = ReadIndex((*list)[i], e);
                solution.edges.push_back(e);
            }
        }
        if (ok) {
            s.solution = std::move(solution);
        } else {
            errors.push_back("solution: expected {\"start\": point, \"edges\": [edge, ...]}");
        }
    }
    if (auto art = j.find("art"); art != j.end()) {
        auto fills = art->is_object() ? art->find("fills") : art->end();
        if (!art->is_object() || fills == art->end() || !fills->is_array()) {
            errors.push_back("art: expected {\"fills\": [...]}");
        } else {
            for (size_t i = 0; i < fills->size(); ++i) {
                const json& f = (*fills)[i];
                ArtFill fill;
                // The keys are tested with contains first, because indexing a const JSON object
                // with a missing key is undefined behaviour.
                bool ok = f.is_object() && f.contains("color") && f["color"].is_string() &&
                          f.contains("loop") && f["loop"].is_array();
                if (ok) {
                    fill.color = f["color"].get<std::string>();
                    for (const auto& v : f["loop"]) {
                        int p = -1;
                        ok = ok && ReadIndex(v, p);
                        fill.loop.push_back(p);
                    }
                }
                if (ok) {
                    s.fills.push_back(std::move(fill));
                } else {
                    errors.push_back("art.fills[" + std::to_string(i) + "]: expected {\"color\", \"loop\"}");
                }
            }
        }
    }
    if (errors.size() != before) return std::nullopt;
    return s;
}

// Writes the text by hand rather than dumping a JSON object, which keeps the field order fixed and
// each point and edge on its own line, so a small edit gives a small diff. Coordinates go through
// Number, so 1.23456 is saved as 1.235 and a load after a save can differ slightly from the
// original.
std::string LevelSourceText(const LevelSource& s) {
    std::ostringstream o;
    // Dumping through the JSON library adds the quotes and escapes characters such as quotes and
    // backslashes inside the text.
    auto str = [](const std::string& v) { return json(v).dump(); };
    o << "{\n  \"format\": " << s.format << ",\n  \"name\": " << str(s.name) << ",\n";
    if (s.kind != LevelKind::Level) o << "  \"kind\": \"" << KindName(s.kind) << "\",\n";
    if (s.handDrawn) o << "  \"handDrawn\": true,\n";
    if (s.special) o << "  \"special\": true,\n";
    if (s.challenge) o << "  \"challenge\": true,\n";
    // This literal has to stay equal to the default in LevelSource. If the default became 0.3 and
    // this did not follow, a width of 0.2 would be left out and read back as 0.3.
    if (s.lineWidth != 0.2f) o << "  \"lineWidth\": " << Number(s.lineWidth) << ",\n";
    if (s.anchor != Engine::Vector2{}) o << "  \"anchor\": " << VectorText(s.anchor) << ",\n";
    if (!s.picture.empty()) o << "  \"picture\": " << str(s.picture) << ",\n";
    if (!s.completePicture.empty()) o << "  \"completePicture\": " << str(s.completePicture) << ",\n";
    if (!s.matchingColor.empty()) o << "  \"matchingColor\": " << str(s.matchingColor) << ",\n";
    o << "  \"points\": [";
    for (size_t i = 0; i < s.points.size(); ++i) {
        const auto& p = s.points[i];
        o << (i ? ",\n    " : "\n    ") << "[" << Number(p.position.x) << ", " << Number(p.position.y)
          << (p.dot ? ", true]" : "]");
    }
    o << (s.points.empty() ? "],\n" : "\n  ],\n");
    o << "  \"edges\": [";
    for (size_t i = 0; i < s.edges.size(); ++i) {
        const auto& e = s.edges[i];
        o << (i ? ",\n    " : "\n    ") << "[" << e.a << ", " << e.b;
        if (!e.via.empty()) {
            o << ", [";
            for (size_t k = 0; k < e.via.size(); ++k) o << (k ? ", " : "") << VectorText(e.via[k]);
            o << "]";
        }
        o << "]";
    }
    // No comma follows the edges. The solution and art blocks each begin with their own, so the
    // text is valid JSON with both, either or neither of them.
    o << (s.edges.empty() ? "]" : "\n  ]");
    if (s.solution) {
        o << ",\n  \"solution\": {\"start\": " << s.solution->start << ", \"edges\": [";
        for (size_t i = 0; i < s.solution->edges.size(); ++i) o << (i ? ", " : "") << s.solution->edges[i];
        o << "]}";
    }
    if (!s.fills.empty()) {
        o << ",\n  \"art\": {\"fills\": [";
        for (size_t i = 0; i < s.fills.size(); ++i) {
            o << (i ? ",\n    " : "\n    ") << "{\"color\": " << str(s.fills[i].color) << ", \"loop\": [";
            for (size_t k = 0; k < s.fills[i].loop.size(); ++k) o << (k ? ", " : "") << s.fills[i].loop[k];
            o << "]}";
        }
        o << "\n  ]}";
    }
    o << "\n}\n";
    return o.str();
}

// Adds only opening and parsing to ReadLevelSource. Broken JSON gives a discarded value instead of
// an exception, and the messages do not name the file, so the caller has to add that.
std::optional<LevelSource> LoadLevelSource(const std::filesystem::path& file,
                                           std::vector<std::string>& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back("cannot read the file");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    json j = json::parse(text.str(), nullptr, false);
    if (j.is_discarded()) {
        errors.push_back("not valid JSON");
        return std::nullopt;
    }
    return ReadLevelSource(j, errors);
}

bool SaveLevelSource(const LevelSource& source, const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // A bare file name has no folder to create. A failure to create one is not reported
    // separately: opening the file then fails, the stream stays in its failed state through the
    // write, and the check below sets the error.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << LevelSourceText(source);
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace Ostrel::Tools
