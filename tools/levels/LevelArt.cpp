/*
 * Turns a level's figure into two SVG texts and can write them to disk. Each text is a header that
 * opens the drawing and a flipped group, then one path per fill, then one stroked path holding the
 * edges; the last string closes what the header opened. Fills come first so that the outline lies
 * over them. Fills and lines use the same edge sampling, so their borders coincide.
 */
#include "tools/levels/LevelArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/levels/EdgeCurve.h"

namespace Ostrel::Tools {

namespace {

using Engine::Vector2;

// Below half a thousandth the value prints as plain zero, which keeps "-0.000" out of the text.
std::string N(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", std::abs(v) < 5e-4f ? 0.0f : v);
    return buf;
}

// SVG's y axis points down and the level's up, hence the flip. The box is centred on the origin,
// so a frame 4 wide starts at -2 and is 400 pixels across.
std::string Header(const LevelSource& s) {
    const Vector2 f = FrameSize(s.kind);
    std::ostringstream o;
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << static_cast<int>(f.x * 100) << "\" height=\""
      << static_cast<int>(f.y * 100) << "\" viewBox=\"" << N(-f.x / 2) << " " << N(-f.y / 2) << " " << N(f.x)
      << " " << N(f.y) << "\">\n<g transform=\"scale(1,-1)\">\n";
    return o.str();
}

std::string EdgePaths(const LevelSource& s) {
    std::ostringstream o;
    for (const auto& e : s.edges) {
        const auto smp = EdgeCurve::Sample(EdgeCurve::Controls(s, e), 0.05f);
        if (smp.size() < 2) continue;
        o << "M" << N(smp[0].x) << " " << N(smp[0].y);
        for (size_t i = 1; i < smp.size(); ++i) o << " L" << N(smp[i].x) << " " << N(smp[i].y);
        o << " ";
    }
    return o.str();
}

// The outline of a fill: the curve of each edge between consecutive loop points, walked in
// order. Where two edges join the same pair, the next one not yet taken is used.
std::string LoopPath(const LevelSource& s, const ArtFill& fill) {
    std::vector<char> taken(s.edges.size(), 0);
    std::ostringstream o;
    bool first = true;
    for (size_t k = 0; k < fill.loop.size(); ++k) {
        const int a = fill.loop[k], b = fill.loop[(k + 1) % fill.loop.size()];
        for (size_t i = 0; i < s.edges.size(); ++i) {
            const auto& e = s.edges[i];
            if (taken[i] || !((e.a == a && e.b == b) || (e.a == b && e.b == a))) continue;
            taken[i] = 1;
            auto smp = EdgeCurve::Sample(EdgeCurve::Controls(s, e), 0.05f);
            // The edge may be stored against the direction of the loop; the outline needs its
            // samples running from a to b.
            if (e.a != a) std::reverse(smp.begin(), smp.end());
            // After the first curve, each one starts where the last ended, so its first sample is
            // skipped.
            for (size_t j = first ? 0 : 1; j < smp.size(); ++j) {
                o << (first ? "M" : " L") << N(smp[j].x) << " " << N(smp[j].y);
                first = false;
            }
            break;
        }
    }
    if (!first) o << " Z";
    return o.str();
}

// A folder that cannot be made is not reported by itself; opening the file then fails and the
// stream test reports it.
bool WriteText(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace

std::string LevelArt::PictureSvg(const LevelSource& s) {
    std::ostringstream o;
    o << Header(s);
    for (const auto& fill : s.fills)
        o << "<path d=\"" << LoopPath(s, fill) << "\" fill=\"#ffffff\" fill-opacity=\"0.35\"/>\n";
    o << "<path d=\"" << EdgePaths(s) << "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\""
      << N(s.lineWidth) << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n</g>\n</svg>\n";
    return o.str();
}

std::string LevelArt::FinishedSvg(const LevelSource& s) {
    std::ostringstream o;
    o << Header(s);
    for (const auto& fill : s.fills)
        o << "<path d=\"" << LoopPath(s, fill) << "\" fill=\"" << fill.color << "\"/>\n";
    o << "<path d=\"" << EdgePaths(s) << "\" fill=\"none\" stroke=\"#4b4f6b\" stroke-width=\""
      << N(s.lineWidth * 0.75f) << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n</g>\n</svg>\n";
    return o.str();
}

bool LevelArt::WriteSprites(const LevelSource& s, const std::filesystem::path& assetsRoot,
                            std::string& error) {
    if (s.picture.empty() || s.completePicture.empty()) {
        error = "the source names no picture and finished picture";
        return false;
    }
    if (!IsSafeResourcePath(s.picture) || !IsSafeResourcePath(s.completePicture)) {
        error = "the sprite paths must stay inside the assets folder";
        return false;
    }
    // The second file is written only if the first succeeds; a failure on the second leaves the
    // first in place.
    return WriteText(assetsRoot / (s.picture + ".svg"), PictureSvg(s), error) &&
           WriteText(assetsRoot / (s.completePicture + ".svg"), FinishedSvg(s), error);
}

}  // namespace Ostrel::Tools
