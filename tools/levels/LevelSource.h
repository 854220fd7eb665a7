#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Vector2.h"

namespace Ostrel::Tools {

// The version of the source format this tool reads and writes.
inline constexpr int kLevelSourceFormat = 1;

// Which template a source describes: a level of the classic or challenge list, the tutorial's
// fixed level, or the guide screen's demonstration figure.
enum class LevelKind { Level, Tutorial, Guide };

struct SourcePoint {
    Engine::Vector2 position;
    bool dot = false;
};

// An edge from point a to point b; `via` are its inner control points from a towards b. The end
// points themselves are the first and last control points.
struct SourceEdge {
    int a = -1;
    int b = -1;
    std::vector<Engine::Vector2> via;
};

// The solution path: the point where it starts and the edges in drawing order.
struct SourceSolution {
    int start = -1;
    std::vector<int> edges;
};

// A region of the finished picture, bounded by the edges between consecutive points of the loop.
struct ArtFill {
    std::string color;
    std::vector<int> loop;
};

struct LevelSource {
    int format = kLevelSourceFormat;
    std::string name;
    LevelKind kind = LevelKind::Level;
    bool handDrawn = false;
    bool special = false;
    bool challenge = false;
    float lineWidth = 0.2f;
    Engine::Vector2 anchor;       // where the outline sits in the home view
    std::string picture;          // sprite resource path; empty: the picture is the outline of grey copies
    std::string completePicture;  // sprite resource path of the finished picture
    std::string matchingColor;    // tutorial only: the outline colour when it opens
    std::vector<SourcePoint> points;
    std::vector<SourceEdge> edges;
    std::optional<SourceSolution> solution;
    std::vector<ArtFill> fills;  // only read when drawing the picture sprites

    bool BuildsGrey() const { return picture.empty(); }
};

// A sprite resource path stays inside the assets folder: relative, without "..".
bool IsSafeResourcePath(const std::string& path);

// The authoring frame of a kind, centred on the level's origin.
Engine::Vector2 FrameSize(LevelKind kind);
const char* KindName(LevelKind kind);

// Reads a source; every problem found is appended to `errors` (prefixed with the field), and a
// source that cannot be used gives nullopt. Never throws.
std::optional<LevelSource> ReadLevelSource(const nlohmann::json& json, std::vector<std::string>& errors);

std::optional<LevelSource> LoadLevelSource(const std::filesystem::path& file,
                                           std::vector<std::string>& errors);
bool SaveLevelSource(const LevelSource& source, const std::filesystem::path& file, std::string& error);
// The canonical text of a source: compact points and edges, one per line.
std::string LevelSourceText(const LevelSource& source);

}  // namespace Ostrel::Tools
