/*
 * Turns baked level text into a LevelRecord and back, and accepts a record only when its stored
 * values agree with each other. Load finds and reads the text, Parse turns it into JSON, Read
 * copies the fields out, and CheckRecord then tests ranges, derived values, point lists and the
 * solution path. A helper that meets a bad value throws a Refusal; Parse turns it into a log line
 * and an empty result, while Check returns it as a string. Write goes the other way through
 * Writer, checks nothing itself, and has to keep the same keys as Read.
 */
#include "gameplay/level/LevelFile.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "gameplay/level/LevelBaker.h"

namespace Ostrel::Core {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using nlohmann::json;

// How far an edge's end sample may lie from its end point (hand-edited files round positions).
constexpr float kEndTolerance = 1e-4f;

// Carries the first broken rule from deep inside the readers and checks up to Check or Parse,
// which join the two parts as "element: rule". It does not derive from std::exception, so it needs
// its own catch clause.
struct Refusal {
    std::string element;
    std::string rule;
};

// Marked noreturn because callers carry on after the test as if the value were good, for example
// Field dereferences its iterator right after it.
[[noreturn]] void Refuse(std::string element, std::string rule) {
    throw Refusal{std::move(element), std::move(rule)};
}

// Index and Child build the path that a message names: Index("edges", 3) gives "edges[3]", and
// Child of that with "left" gives "edges[3].left".
std::string Index(const std::string& element, size_t i) {
    return element + "[" + std::to_string(i) + "]";
}
// An empty element stands for the root object, so root fields are reported by their bare key,
// without a leading dot.
std::string Child(const std::string& element, const char* key) {
    return element.empty() ? std::string(key) : element + "." + key;
}

// The result refers into the parsed document and must not outlive it. A key that is present with
// the value null gets through here; the typed reader around the call then refuses it.
const json& Field(const json& object, const char* key, const std::string& element) {
    auto it = object.find(key);
    if (it == object.end()) Refuse(Child(element, key), "missing field");
    return *it;
}

// Treats a missing key and an explicit null alike, so the caller keeps the value the record
// already has. The pointer refers into the document.
const json* OptionalField(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

const json& Object(const json& v, const std::string& element) {
    if (!v.is_object()) Refuse(element, "is not an object");
    return v;
}

const json& Array(const json& v, const std::string& element) {
    if (!v.is_array()) Refuse(element, "is not an array");
    return v;
}

// Integers are accepted too, so 2 reads as 2.0. The finite test comes after the narrowing because
// 1e39 is an ordinary double but becomes infinite as a float.
float Float(const json& v, const std::string& element) {
    if (!v.is_number()) Refuse(element, "is not a number");
    const float f = static_cast<float>(v.get<double>());
    if (!std::isfinite(f)) Refuse(element, "is not a finite float");
    return f;
}

// The library keeps non-negative integers as unsigned and negative ones as signed, and its
// is_number_integer is true for both. The unsigned case goes first because 18446744073709551615
// read as a signed 64-bit value would turn into -1 and pass the range test. A number written as
// 3.0 is a float to the library and is refused.
int Int(const json& v, const std::string& element) {
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            Refuse(element, "is out of range");
        return static_cast<int>(v.get<std::uint64_t>());
    }
    if (!v.is_number_integer()) Refuse(element, "is not an integer");
    const std::int64_t i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
        Refuse(element, "is out of range");
    return static_cast<int>(i);
}

bool Bool(const json& v, const std::string& element) {
    if (!v.is_boolean()) Refuse(element, "is not true or false");
    return v.get<bool>();
}

std::string String(const json& v, const std::string& element) {
    if (!v.is_string()) Refuse(element, "is not a string");
    return v.get<std::string>();
}

// A bad component is reported under the name of the whole vector, not as x, y or z.
Vector3 Vec3(const json& v, const std::string& element) {
    if (!v.is_array() || v.size() != 3) Refuse(element, "is not an [x, y, z] array");
    return {Float(v[0], element), Float(v[1], element), Float(v[2], element)};
}

Vector2 Vec2(const json& v, const std::string& element) {
    if (!v.is_array() || v.size() != 2) Refuse(element, "is not an [x, y] array");
    return {Float(v[0], element), Float(v[1], element)};
}

std::vector<int> Ints(const json& v, const std::string& element) {
    // Called only for its refusal; the returned reference is the same v.
    Array(v, element);
    std::vector<int> out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) out.push_back(Int(v[i], Index(element, i)));
    return out;
}

std::vector<Vector3> Vec3s(const json& v, const std::string& element) {
    Array(v, element);
    std::vector<Vector3> out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) out.push_back(Vec3(v[i], Index(element, i)));
    return out;
}

// The picture as a whole may be missing or null, but once it is an object, its sprite, position
// and scale are all required.
std::optional<PictureRecord> Picture(const json& root, const char* key) {
    const json* v = OptionalField(root, key);
    if (!v) return std::nullopt;
    const std::string element = key;
    Object(*v, element);
    PictureRecord picture;
    picture.sprite = String(Field(*v, "sprite", element), Child(element, "sprite"));
    picture.position = Vec3(Field(*v, "position", element), Child(element, "position"));
    picture.scale = Vec3(Field(*v, "scale", element), Child(element, "scale"));
    return picture;
}

// Copies fields and checks only their JSON types and number ranges. How the values relate to each
// other is left to CheckRecord, so indices in the result cannot be used for lookups yet. Keys that
// are not asked for here are ignored.
LevelRecord Read(const json& root) {
    Object(root, "(file)");
    LevelRecord level;
    // Read before the other fields, so a file in another format is refused for its format and not
    // for some field it happens to lack.
    const int format = Int(Field(root, "format", ""), "format");
    if (format != LevelFile::kFormat) {
        Refuse("format", Engine::Format("format {0} is not read by this game (it reads {1})", format,
                                        LevelFile::kFormat));
    }
    // Optional fields that are absent leave the member as a new LevelRecord has it.
    if (const json* v = OptionalField(root, "name")) level.name = String(*v, "name");
    if (const json* v = OptionalField(root, "frame")) level.frame = Vec2(*v, "frame");
    level.lineWidth = Float(Field(root, "lineWidth", ""), "lineWidth");
    level.levelAnchored = Vec2(Field(root, "levelAnchored", ""), "levelAnchored");
    level.specialLevel = Bool(Field(root, "specialLevel", ""), "specialLevel");
    level.challenge = Bool(Field(root, "challenge", ""), "challenge");
    level.buildGrey = Bool(Field(root, "buildGrey", ""), "buildGrey");
    level.baseImage = Picture(root, "baseImage");
    level.completeImage = Picture(root, "completeImage");
    if (const json* v = OptionalField(root, "pen")) level.pencilSprite = String(*v, "pen");
    if (const json* v = OptionalField(root, "greyMaterial")) level.greyMaterial = String(*v, "greyMaterial");
    if (const json* v = OptionalField(root, "dotMaterial")) level.dotMaterial = String(*v, "dotMaterial");
    if (const json* v = OptionalField(root, "matchingColor"))
        level.matchingColor = String(*v, "matchingColor");

    const json& points = Array(Field(root, "points", ""), "points");
    level.points.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const std::string element = Index("points", i);
        const json& p = Object(points[i], element);
        PointRecord point;
        point.position = Vec3(Field(p, "position", element), Child(element, "position"));
        point.effect = Bool(Field(p, "dot", element), Child(element, "dot"));
        point.edges = Ints(Field(p, "edges", element), Child(element, "edges"));
        level.points.push_back(std::move(point));
    }

    const json& edges = Array(Field(root, "edges", ""), "edges");
    level.edges.reserve(edges.size());
    for (size_t i = 0; i < edges.size(); ++i) {
        const std::string element = Index("edges", i);
        const json& e = Object(edges[i], element);
        EdgeRecord edge;
        edge.leftPoint = Int(Field(e, "left", element), Child(element, "left"));
        edge.rightPoint = Int(Field(e, "right", element), Child(element, "right"));
        edge.controlPoints = Vec3s(Field(e, "controlPoints", element), Child(element, "controlPoints"));
        edge.lineSegmentSize = Float(Field(e, "lineSegmentSize", element), Child(element, "lineSegmentSize"));
        edge.pointsInLine = Vec3s(Field(e, "samples", element), Child(element, "samples"));
        const std::string partsElement = Child(element, "partsLength");
        const json& parts = Array(Field(e, "partsLength", element), partsElement);
        edge.partsLength.reserve(parts.size());
        for (size_t j = 0; j < parts.size(); ++j)
            edge.partsLength.push_back(Float(parts[j], Index(partsElement, j)));
        edge.pointCount = Int(Field(e, "pointCount", element), Child(element, "pointCount"));
        edge.leftPointPosition =
            Vec3(Field(e, "leftPointPosition", element), Child(element, "leftPointPosition"));
        edge.rightPointPosition =
            Vec3(Field(e, "rightPointPosition", element), Child(element, "rightPointPosition"));
        edge.totalLength = Float(Field(e, "totalLength", element), Child(element, "totalLength"));
        edge.widthOfThisLine = Float(Field(e, "width", element), Child(element, "width"));
        level.edges.push_back(std::move(edge));
    }

    const json& outline = Array(Field(root, "outline", ""), "outline");
    for (size_t i = 0; i < outline.size(); ++i) {
        const std::string element = Index("outline", i);
        const json& g = Object(outline[i], element);
        GreyEdgeRecord grey;
        grey.edge = Int(Field(g, "edge", element), Child(element, "edge"));
        grey.widthOfThisLine = Float(Field(g, "width", element), Child(element, "width"));
        level.greyEdges.push_back(grey);
    }

    // The object is required even when a level has no solution. A start of -1 with two empty lists
    // is then accepted by CheckSolution.
    const json& solution = Object(Field(root, "solution", ""), "solution");
    level.hintStartPoint = Int(Field(solution, "start", "solution"), "solution.start");
    level.hintEdges = Ints(Field(solution, "edges", "solution"), "solution.edges");
    level.hintCheckPoints = Ints(Field(solution, "checkPoints", "solution"), "solution.checkPoints");
    level.edgeCountLeft = Int(Field(root, "edgeCount", ""), "edgeCount");
    return level;
}

// Bitwise float equality, so that a value written from a different computation is caught.
bool Same(float a, float b) {
    // Plain == treats 0.0 and -0.0 as equal, so the sign is compared as well. NaN equals nothing,
    // itself included, so a NaN in a stored value fails here.
    return a == b && std::signbit(a) == std::signbit(b);
}
bool Same(Vector3 a, Vector3 b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}

// The order of the tests matters: the end indices are proven in range before the points are looked
// up, and the sample and part counts before front(), back() and partsLength[j] are used.
void CheckEdge(const LevelRecord& level, size_t i) {
    const EdgeRecord& edge = level.edges[i];
    const std::string element = Index("edges", i);
    const int pointCount = static_cast<int>(level.points.size());
    for (auto [key, index] : {std::pair{"left", edge.leftPoint}, std::pair{"right", edge.rightPoint}}) {
        if (index < 0 || index >= pointCount)
            Refuse(Child(element, key),
                   Engine::Format("point index {0} is out of range ({1} points)", index, pointCount));
    }
    if (edge.controlPoints.size() < 2) Refuse(Child(element, "controlPoints"), "fewer than 2 control points");
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    // The other positive tests use the same form.
    if (!(edge.lineSegmentSize > 0)) Refuse(Child(element, "lineSegmentSize"), "is not positive");
    const size_t n = edge.pointsInLine.size();
    if (n < 2) Refuse(Child(element, "samples"), "fewer than 2 samples");
    if (edge.pointCount != static_cast<int>(n))
        Refuse(Child(element, "pointCount"),
               Engine::Format("{0} does not match the {1} samples", edge.pointCount, n));
    // The parts lie between neighbouring samples, so 5 samples need 4 entries.
    if (edge.partsLength.size() != n - 1)
        Refuse(Child(element, "partsLength"), Engine::Format("has {0} entries for {1} samples (needs {2})",
                                                             edge.partsLength.size(), n, n - 1));
    // Float addition depends on order: 16777216 + 1 + 1 stays 16777216, while 1 + 1 + 16777216
    // gives 16777218. Summing in any order but the index order could therefore refuse a correct
    // file.
    float total = 0.0f;
    for (size_t j = 0; j + 1 < n; ++j) {
        // Uses the baker's own function, so the recomputed length goes through the same arithmetic
        // as the baked one. A change to that function can make existing files fail this exact
        // comparison.
        const float part = LevelBaker::PlanarDistance(edge.pointsInLine[j], edge.pointsInLine[j + 1]);
        if (!Same(part, edge.partsLength[j]))
            Refuse(Index(Child(element, "partsLength"), j),
                   "does not match the planar distance of its samples");
        total += part;
    }
    if (!Same(total, edge.totalLength))
        Refuse(Child(element, "totalLength"), "does not match the sum of partsLength in index order");
    // Refuses an edge whose parts all have length zero, even though its sum matches.
    if (!(edge.totalLength > 0)) Refuse(Child(element, "totalLength"), "is not positive");
    // The stored end positions repeat the first and last sample and must match them exactly. The
    // level's points, tested next, only have to lie within kEndTolerance of those samples.
    if (!Same(edge.leftPointPosition, edge.pointsInLine.front()))
        Refuse(Child(element, "leftPointPosition"), "is not the first sample");
    if (!Same(edge.rightPointPosition, edge.pointsInLine.back()))
        Refuse(Child(element, "rightPointPosition"), "is not the last sample");
    const Vector3 left = level.points[static_cast<size_t>(edge.leftPoint)].position;
    const Vector3 right = level.points[static_cast<size_t>(edge.rightPoint)].position;
    if (!(Vector3::Distance(edge.pointsInLine.front(), left) <= kEndTolerance))
        Refuse(Child(element, "samples"), "the first sample is not on the left point");
    if (!(Vector3::Distance(edge.pointsInLine.back(), right) <= kEndTolerance))
        Refuse(Child(element, "samples"), "the last sample is not on the right point");
    // The width is repeated on each edge, so changing the level's lineWidth in a file means
    // changing all of these too.
    if (!Same(edge.widthOfThisLine, level.lineWidth))
        Refuse(Child(element, "width"), "is not the level's lineWidth");
}

// Counts from the edges how many end at each point, then holds each point's own list against that.
// Entries that are in range, end at the point, do not repeat and have the right count can only be
// the full set of its edges, in whatever order. CheckEdge must have passed for all edges first,
// because their end points index into uses unchecked.
void CheckPoints(const LevelRecord& level) {
    const int edgeCount = static_cast<int>(level.edges.size());
    std::vector<int> uses(level.points.size(), 0);
    for (const EdgeRecord& edge : level.edges) {
        ++uses[static_cast<size_t>(edge.leftPoint)];
        // An edge that starts and ends at the same point counts once there, as its list may name
        // it only once.
        if (edge.rightPoint != edge.leftPoint) ++uses[static_cast<size_t>(edge.rightPoint)];
    }
    // Holds, for each edge, the last point whose list named it. An edge between points 0 and 2 is
    // rightly named by both: at point 2 the entry still says 0 and passes, then becomes 2, so a
    // second mention in the same list is caught. Storing the point instead of a flag saves
    // clearing the vector between points.
    std::vector<int> seen(level.edges.size(), -1);
    for (size_t p = 0; p < level.points.size(); ++p) {
        const std::string element = Child(Index("points", p), "edges");
        const auto& list = level.points[p].edges;
        for (size_t k = 0; k < list.size(); ++k) {
            const int e = list[k];
            if (e < 0 || e >= edgeCount)
                Refuse(Index(element, k),
                       Engine::Format("edge index {0} is out of range ({1} edges)", e, edgeCount));
            const EdgeRecord& edge = level.edges[static_cast<size_t>(e)];
            if (edge.leftPoint != static_cast<int>(p) && edge.rightPoint != static_cast<int>(p))
                Refuse(Index(element, k), Engine::Format("edge {0} does not end at this point", e));
            if (seen[static_cast<size_t>(e)] == static_cast<int>(p))
                Refuse(element, Engine::Format("lists edge {0} twice", e));
            seen[static_cast<size_t>(e)] = static_cast<int>(p);
        }
        if (list.size() != static_cast<size_t>(uses[p])) {
            if (uses[p] == 0) Refuse(Index("points", p), "is not an end of any edge");
            Refuse(element, Engine::Format("lists {0} edges but {1} edges end here", list.size(), uses[p]));
        }
    }
}

// Walks the solution from its start, one edge at a time, with `at` as the point reached so far. If
// edge 2 joins points 0 and 1, and edge 0 joins 1 and 3, then start 0 with edges [2, 0] needs
// check points [0, 1]; the final point 3 is not listed. Relies on the end points already being in
// range.
void CheckSolution(const LevelRecord& level) {
    const int pointCount = static_cast<int>(level.points.size());
    const int edgeCount = static_cast<int>(level.edges.size());
    const auto& path = level.hintEdges;
    // A start of -1 is allowed only together with an empty path. A real point with an empty path
    // also passes.
    if (level.hintStartPoint < -1 || level.hintStartPoint >= pointCount ||
        (level.hintStartPoint == -1 && !path.empty()))
        Refuse("solution.start", Engine::Format("point index {0} is out of range ({1} points)",
                                                level.hintStartPoint, pointCount));
    std::vector<bool> drawn(level.edges.size(), false);
    int at = level.hintStartPoint;
    for (size_t k = 0; k < path.size(); ++k) {
        const std::string element = Index("solution.edges", k);
        const int e = path[k];
        if (e < 0 || e >= edgeCount)
            Refuse(element, Engine::Format("edge index {0} is out of range ({1} edges)", e, edgeCount));
        if (drawn[static_cast<size_t>(e)])
            Refuse(element, Engine::Format("edge {0} is drawn twice: the solution is not a trail", e));
        drawn[static_cast<size_t>(e)] = true;
        const EdgeRecord& edge = level.edges[static_cast<size_t>(e)];
        if (edge.leftPoint != at && edge.rightPoint != at)
            Refuse(element,
                   Engine::Format("edge {0} does not start at point {1} where the path stands", e, at));
        // The size is tested first, so a list that is too short is refused here instead of being
        // read past its end.
        if (k >= level.hintCheckPoints.size() || level.hintCheckPoints[k] != at)
            Refuse(Index("solution.checkPoints", k),
                   Engine::Format("is not point {0}, where solution edge {1} starts", at, k));
        at = LevelBaker::OtherEnd(edge, at);
    }
    // The loop has already refused a list that is too short, so this catches surplus entries,
    // including those beside an empty path.
    if (level.hintCheckPoints.size() != path.size())
        Refuse("solution.checkPoints", Engine::Format("has {0} entries for {1} solution edges",
                                                      level.hintCheckPoints.size(), path.size()));
    // A solution may be empty but not partial. Since no edge can repeat in the path, equal counts
    // mean that each edge is drawn exactly once.
    if (!path.empty() && path.size() != level.edges.size())
        Refuse("solution.edges",
               Engine::Format("draws {0} of the {1} edges", path.size(), level.edges.size()));
}

// Takes a # and six hex digits in either case, so "#A0b1C2" passes and "#fff" does not.
bool IsHexColor(const std::string& c) {
    if (c.size() != 7 || c[0] != '#') return false;
    // The cast is needed because std::isxdigit is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    for (size_t i = 1; i < c.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(c[i]))) return false;
    return true;
}

// The edges are all checked before CheckPoints and CheckSolution, which use edge end points
// without testing their range. The first failure throws, so later faults in the same record go
// unreported until it is mended.
void CheckRecord(const LevelRecord& level) {
    // NaN already fails the first comparison; the second test is there for infinity, which is
    // greater than zero.
    if (!(level.lineWidth > 0) || !std::isfinite(level.lineWidth))
        Refuse("lineWidth", "is not a positive number");
    if (!level.matchingColor.empty() && !IsHexColor(level.matchingColor))
        Refuse("matchingColor", "is not a #rrggbb colour");
    if (!(level.frame.x > 0) || !(level.frame.y > 0)) Refuse("frame", "is not a positive size");
    for (size_t i = 0; i < level.edges.size(); ++i) CheckEdge(level, i);
    CheckPoints(level);
    const int edgeCount = static_cast<int>(level.edges.size());
    for (size_t i = 0; i < level.greyEdges.size(); ++i) {
        const GreyEdgeRecord& grey = level.greyEdges[i];
        if (grey.edge < 0 || grey.edge >= edgeCount)
            Refuse(Child(Index("outline", i), "edge"),
                   Engine::Format("edge index {0} is out of range ({1} edges)", grey.edge, edgeCount));
        // An outline width has to be positive but, unlike the width of an edge, need not equal
        // lineWidth.
        if (!(grey.widthOfThisLine > 0)) Refuse(Child(Index("outline", i), "width"), "is not positive");
    }
    CheckSolution(level);
    if (level.edgeCountLeft != edgeCount)
        Refuse("edgeCount",
               Engine::Format("{0} does not match the {1} edges", level.edgeCountLeft, edgeCount));
}

// Appends JSON text piece by piece. It keeps no track of nesting, so the caller has to place
// commas, braces and line ends correctly.
class Writer {
public:
    std::string out;

    void Raw(std::string_view s) { out.append(s); }
    // JSON has no infinity or NaN, so these become null, which the Float reader refuses when the
    // file is loaded.
    void Number(float f) {
        if (!std::isfinite(f)) {
            out.append("null");
            return;
        }
        if (f == 0.0f && std::signbit(f)) {
            out.append("-0.0");  // "-0" would read back as the integer 0
            return;
        }
        // Nine significant digits are enough to get the same float back: 0.1f is written as
        // 0.100000001. The longest results, such as -1.17549435e-38, fit the buffer easily.
        char buffer[32];
        int n = std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(f));
        out.append(buffer, static_cast<size_t>(n));
    }
    void Number(int i) { out.append(std::to_string(i)); }
    void Bool(bool b) { out.append(b ? "true" : "false"); }
    // The library adds the quotes and escapes. The text must be valid UTF-8, since dump() throws
    // on other bytes.
    void String(const std::string& s) { out.append(json(s).dump()); }
    void Vec(Vector3 v) {
        Raw("[");
        Number(v.x);
        Raw(", ");
        Number(v.y);
        Raw(", ");
        Number(v.z);
        Raw("]");
    }
    void Vec(Vector2 v) {
        Raw("[");
        Number(v.x);
        Raw(", ");
        Number(v.y);
        Raw("]");
    }
    template <typename T>
    void List(const std::vector<T>& items, std::string_view separator = ", ") {
        Raw("[");
        for (size_t i = 0; i < items.size(); ++i) {
            if (i) Raw(separator);
            // Has to be a compile-time choice, because Number has no overload for a Vector3. Other
            // element types pick the int or float overload.
            if constexpr (std::is_same_v<T, Vector3>) {
                Vec(items[i]);
            } else {
                Number(items[i]);
            }
        }
        Raw("]");
    }
    // The key is written as it is, without escaping, so it must not contain quotes or backslashes.
    void Key(std::string_view indent, std::string_view key) {
        Raw(indent);
        Raw("\"");
        Raw(key);
        Raw("\": ");
    }
    // An absent picture is written as null, which OptionalField reads back as absent. Both forms
    // end with a comma, so a picture cannot be the last member of the object.
    void Picture(std::string_view key, const std::optional<PictureRecord>& picture) {
        Key("  ", key);
        if (!picture) {
            Raw("null,\n");
            return;
        }
        Raw("{\"sprite\": ");
        String(picture->sprite);
        Raw(", \"position\": ");
        Vec(picture->position);
        Raw(", \"scale\": ");
        Vec(picture->scale);
        Raw("},\n");
    }
};

}  // namespace

// Logs nothing, and catches only a Refusal; other exceptions reach the caller.
std::string LevelFile::Check(const LevelRecord& level) {
    try {
        CheckRecord(level);
    } catch (const Refusal& r) {
        return r.element + ": " + r.rule;
    }
    return {};
}

std::optional<LevelRecord> LevelFile::Parse(std::string_view text, std::string_view fileName) {
    std::string fault;
    try {
        // The last argument turns parse exceptions off, so broken JSON comes back as a discarded
        // value and is reported like other refusals.
        json root = json::parse(text.begin(), text.end(), nullptr, false);
        if (root.is_discarded()) Refuse("(file)", "is not valid JSON");
        LevelRecord level = Read(root);
        CheckRecord(level);
        return level;
    } catch (const Refusal& r) {
        fault = r.element + ": " + r.rule;
    } catch (const std::exception& e) {
        // Other standard exceptions, such as those of the JSON library, also end in one log line
        // and an empty result.
        fault = std::string("(file): ") + e.what();
    }
    Engine::Debug::LogError(Engine::Format("Level file '{0}': {1}", fileName, fault));
    return std::nullopt;
}

std::optional<LevelRecord> LevelFile::Load(std::string_view resourcePath) {
    auto file = Engine::Resources::FindFile(resourcePath, {".json"});
    if (!file) {
        Engine::Debug::LogError(Engine::Format("Level file '{0}': (file): not found", resourcePath));
        return std::nullopt;
    }
    auto text = Engine::Resources::ReadText(*file);
    if (!text) {
        Engine::Debug::LogError(Engine::Format("Level file '{0}': (file): cannot be read", file->string()));
        return std::nullopt;
    }
    // Parse logs its own failures, so nothing is added here. The path of the file that was found
    // is passed on, so its messages name that file and not the resource path.
    return Parse(*text, file->string());
}

// Writes the members in a fixed order, each followed by a comma except the last, edgeCount. The
// record is not checked, so one that breaks a rule is written all the same and refused on loading.
// A new field has to be added in Read as well.
std::string LevelFile::Write(const LevelRecord& level) {
    Writer w;
    w.Raw("{\n");
    w.Key("  ", "format");
    w.Number(kFormat);
    w.Raw(",\n");
    w.Key("  ", "name");
    w.String(level.name);
    w.Raw(",\n");
    w.Key("  ", "frame");
    w.Vec(level.frame);
    w.Raw(",\n");
    w.Key("  ", "lineWidth");
    w.Number(level.lineWidth);
    w.Raw(",\n");
    w.Key("  ", "levelAnchored");
    w.Vec(level.levelAnchored);
    w.Raw(",\n");
    w.Key("  ", "specialLevel");
    w.Bool(level.specialLevel);
    w.Raw(",\n");
    w.Key("  ", "challenge");
    w.Bool(level.challenge);
    w.Raw(",\n");
    w.Key("  ", "buildGrey");
    w.Bool(level.buildGrey);
    w.Raw(",\n");
    w.Picture("baseImage", level.baseImage);
    w.Picture("completeImage", level.completeImage);
    w.Key("  ", "pen");
    w.String(level.pencilSprite);
    w.Raw(",\n");
    w.Key("  ", "greyMaterial");
    w.String(level.greyMaterial);
    w.Raw(",\n");
    w.Key("  ", "dotMaterial");
    w.String(level.dotMaterial);
    w.Raw(",\n");
    // Left out when empty, which Read accepts as a missing optional field. The other strings are
    // written even when empty.
    if (!level.matchingColor.empty()) {
        w.Key("  ", "matchingColor");
        w.String(level.matchingColor);
        w.Raw(",\n");
    }

    w.Key("  ", "points");
    w.Raw("[");
    for (size_t i = 0; i < level.points.size(); ++i) {
        const PointRecord& p = level.points[i];
        // The comma goes before each item but the first, since JSON allows none after the last.
        w.Raw(i ? ",\n    " : "\n    ");
        w.Raw("{\"position\": ");
        w.Vec(p.position);
        w.Raw(", \"dot\": ");
        w.Bool(p.effect);
        w.Raw(", \"edges\": ");
        w.List(p.edges);
        w.Raw("}");
    }
    // With no points the bracket closes at once and gives "[]"; otherwise it goes on a line of its
    // own.
    w.Raw(level.points.empty() ? "],\n" : "\n  ],\n");

    w.Key("  ", "edges");
    w.Raw("[");
    for (size_t i = 0; i < level.edges.size(); ++i) {
        const EdgeRecord& e = level.edges[i];
        w.Raw(i ? ",\n    {\n" : "\n    {\n");
        // The left and right indices share a line, so the second key is spelled out by hand
        // instead of going through Key.
        w.Key("      ", "left");
        w.Number(e.leftPoint);
        w.Raw(", \"right\": ");
        w.Number(e.rightPoint);
        w.Raw(",\n");
        w.Key("      ", "controlPoints");
        w.List(e.controlPoints);
        w.Raw(",\n");
        w.Key("      ", "lineSegmentSize");
        w.Number(e.lineSegmentSize);
        w.Raw(",\n");
        w.Key("      ", "samples");
        w.List(e.pointsInLine);
        w.Raw(",\n");
        w.Key("      ", "partsLength");
        w.List(e.partsLength);
        w.Raw(",\n");
        w.Key("      ", "pointCount");
        w.Number(e.pointCount);
        w.Raw(",\n");
        w.Key("      ", "leftPointPosition");
        w.Vec(e.leftPointPosition);
        w.Raw(",\n");
        w.Key("      ", "rightPointPosition");
        w.Vec(e.rightPointPosition);
        w.Raw(",\n");
        w.Key("      ", "totalLength");
        w.Number(e.totalLength);
        w.Raw(",\n");
        w.Key("      ", "width");
        w.Number(e.widthOfThisLine);
        w.Raw("\n    }");
    }
    w.Raw(level.edges.empty() ? "],\n" : "\n  ],\n");

    w.Key("  ", "outline");
    w.Raw("[");
    for (size_t i = 0; i < level.greyEdges.size(); ++i) {
        w.Raw(i ? ", " : "");
        w.Raw("{\"edge\": ");
        w.Number(level.greyEdges[i].edge);
        w.Raw(", \"width\": ");
        w.Number(level.greyEdges[i].widthOfThisLine);
        w.Raw("}");
    }
    w.Raw("],\n");

    w.Key("  ", "solution");
    w.Raw("{\"start\": ");
    w.Number(level.hintStartPoint);
    w.Raw(", \"edges\": ");
    w.List(level.hintEdges);
    w.Raw(", \"checkPoints\": ");
    w.List(level.hintCheckPoints);
    w.Raw("},\n");
    w.Key("  ", "edgeCount");
    w.Number(level.edgeCountLeft);
    w.Raw("\n}\n");
    // The string is a member of w and not a local variable itself, so without the move it would be
    // copied.
    return std::move(w.out);
}

}  // namespace Ostrel::Core
