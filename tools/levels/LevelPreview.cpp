/*
 * Draws a level source into a PNG: the frame, the picture if there is one, the edges, direction
 * arrows, step numbers and points. Render works out the image size, fills one draw list through
 * Canvas, sorts it, rasters it and saves it. Canvas maps world positions to pixels and gives each
 * shape the next sequence number, so the order of calls decides what covers what. The solution is
 * followed before any edge is drawn, because colours, arrows and numbers depend on it. Missing
 * fonts or pictures are left out without failing the preview.
 */
#include "tools/levels/LevelPreview.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/backend/media/SdlFontLoader.h"
#include "engine/backend/media/SdlImageDecoder.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "tools/levels/EdgeCurve.h"

namespace Ostrel::Tools {

namespace {

using Engine::Color32;
using Engine::DrawList;
using Engine::Vector2;

struct Point {
    float x, y;
};

// Draws in target pixels (y down) into a draw list that the engine's software raster turns into
// the image; every shape is one item, drawn in the order it was added.
class Canvas {
public:
    Canvas(DrawList& list, Vector2 half, float scale, float margin)
        : list_(list), half_(half), scale_(scale), margin_(margin) {}

    // World y runs up and pixel y down, hence the flip. With scale 100, margin 40, top 40 and half
    // (2, 3), world (-2, 3) maps to (40, 80) and the origin to (240, 380).
    Point Map(Vector2 p) const {
        return {margin_ + (p.x + half_.x) * scale_, margin_ + top_ + (half_.y - p.y) * scale_};
    }
    void SetTop(float top) { top_ = top; }
    float Top() const { return top_; }

    void Disc(Point c, float radius, Color32 color) {
        constexpr int kSides = 24;
        Begin();
        uint32_t centre = list_.AddVertex(c.x, c.y, color);
        uint32_t prev = 0;
        // Runs one step past the last side, back to the first position, so that the fan closes.
        for (int i = 0; i <= kSides; ++i) {
            const float t = 2 * std::numbers::pi_v<float> * i / kSides;
            uint32_t v = list_.AddVertex(c.x + radius * std::cos(t), c.y + radius * std::sin(t), color);
            if (i > 0) list_.AddTriangle(centre, prev, v);
            prev = v;
        }
        list_.EndItem();
    }

    void Segment(Point a, Point b, float width, Color32 color) {
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len < 1e-3f) return;
        const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
        Quad({a.x + nx, a.y + ny}, {a.x - nx, a.y - ny}, {b.x - nx, b.y - ny}, {b.x + nx, b.y + ny}, color);
    }

    // Segments are separate rectangles that leave gaps at bends; a disc of the same width on every
    // point fills them and rounds the ends.
    void Polyline(const std::vector<Vector2>& pts, float width, Color32 color) {
        for (size_t i = 1; i < pts.size(); ++i) Segment(Map(pts[i - 1]), Map(pts[i]), width, color);
        for (auto p : pts) Disc(Map(p), width / 2, color);
    }

    void Triangle(Point a, Point b, Point c, Color32 color) {
        Begin();
        list_.AddTriangle(list_.AddVertex(a.x, a.y, color), list_.AddVertex(b.x, b.y, color),
                          list_.AddVertex(c.x, c.y, color));
        list_.EndItem();
    }

    void Rect(Point a, Point b, Color32 color, bool fill) {
        const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y), x1 = std::max(a.x, b.x),
                    y1 = std::max(a.y, b.y);
        if (fill) {
            Quad({x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, color);
            return;
        }
        // A one-pixel outline along the rectangle's inner edge.
        Quad({x0, y0}, {x1, y0}, {x1, y0 + 1}, {x0, y0 + 1}, color);
        Quad({x0, y1 - 1}, {x1, y1 - 1}, {x1, y1}, {x0, y1}, color);
        // The side strips start and end one pixel in, so that with a translucent colour the
        // corners are not blended twice.
        Quad({x0, y0 + 1}, {x0 + 1, y0 + 1}, {x0 + 1, y1 - 1}, {x0, y1 - 1}, color);
        Quad({x1 - 1, y0 + 1}, {x1, y0 + 1}, {x1, y1 - 1}, {x1 - 1, y1 - 1}, color);
    }

    // Draws a texture over the rectangle from `a` (top left) to `b`, tinted by `color`.
    void Image(const std::shared_ptr<Engine::Texture>& texture, Point a, Point b, Color32 color) {
        // Kept until the canvas goes, since the list is drawn only after all shapes have been
        // added.
        textures_.push_back(texture);
        Begin(texture.get());
        uint32_t i0 = list_.AddVertex(a.x, a.y, color, 0, 0), i1 = list_.AddVertex(b.x, a.y, color, 1, 0);
        uint32_t i2 = list_.AddVertex(b.x, b.y, color, 1, 1), i3 = list_.AddVertex(a.x, b.y, color, 0, 1);
        list_.AddTriangle(i0, i1, i2);
        list_.AddTriangle(i0, i2, i3);
        list_.EndItem();
    }

    void Text(Engine::FontLoader::Face* font, const std::string& text, Point centre, Color32 color,
              bool centred = true) {
        // No font, no text or a failed rendering draws nothing, so callers need not check for a
        // null face.
        if (!font || text.empty()) return;
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        if (!font->Render(text, w, h, rgba)) return;
        auto glyphs = std::make_shared<Engine::Texture>();
        glyphs->SetPixels(w, h, std::move(rgba));
        // When not centred, the point given is the top left corner of the text.
        const Point at{centred ? centre.x - w / 2.0f : centre.x, centred ? centre.y - h / 2.0f : centre.y};
        Image(glyphs, at, {at.x + w, at.y + h}, color);
    }

private:
    // The rising sequence number is what keeps items in the order they were added once the list is
    // sorted.
    void Begin(Engine::Texture* texture = nullptr) {
        Engine::SortKey key;
        key.sequence = list_.NextSequence();
        list_.BeginItem(key, texture);
    }
    void Quad(Point a, Point b, Point c, Point d, Color32 color) {
        Begin();
        uint32_t i0 = list_.AddVertex(a.x, a.y, color), i1 = list_.AddVertex(b.x, b.y, color);
        uint32_t i2 = list_.AddVertex(c.x, c.y, color), i3 = list_.AddVertex(d.x, d.y, color);
        list_.AddTriangle(i0, i1, i2);
        list_.AddTriangle(i0, i2, i3);
        list_.EndItem();
    }

    DrawList& list_;
    Vector2 half_;
    float scale_, margin_, top_ = 0;
    std::vector<std::shared_ptr<Engine::Texture>> textures_;  // the list holds raw pointers
};

Color32 OrderColor(size_t step, size_t count) {
    // From blue at the first step to red at the last, through violet.
    const float t = count > 1 ? static_cast<float>(step) / static_cast<float>(count - 1) : 0.0f;
    // For 3 edges the steps give (40, 90, 220), (140, 65, 135) and (240, 40, 50); a single edge
    // takes the first colour.
    return {static_cast<uint8_t>(40 + 200 * t), static_cast<uint8_t>(90 - 50 * t),
            static_cast<uint8_t>(220 - 170 * t), 255};
}

// Returns the first of these that exists, or an empty path, which Render takes to mean no text.
std::filesystem::path DefaultFont() {
    for (const char* f : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                          "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return {};
}

}  // namespace

bool LevelPreview::Render(const LevelSource& source, const PreviewOptions& options,
                          const std::filesystem::path& png, std::string& error) {
    const float scale = static_cast<float>(std::clamp(options.pixelsPerUnit, 20, 400));
    const Vector2 frame = FrameSize(source.kind);
    // At 100 pixels per unit both are 40, so a frame of 4 by 5 gives an image of 480 by 620; the
    // title strip adds to the height alone.
    const float margin = 0.4f * scale, title = 0.4f * scale;
    const int w = static_cast<int>(frame.x * scale + 2 * margin);
    const int h = static_cast<int>(frame.y * scale + 2 * margin + title);
    Engine::OffscreenRenderer raster(w, h);
    if (!raster.ok()) {
        error = "cannot make the image (see the log)";
        return false;
    }
    DrawList list;
    list.Reset(w, h);
    list.BeginPass({0, 0, static_cast<float>(w), static_cast<float>(h)}, true,
                   Engine::Color(250 / 255.0f, 248 / 255.0f, 243 / 255.0f, 1));

    Engine::SdlFontLoader fonts;
    std::string fontError;
    const auto fontFile = options.fontFile.empty() ? DefaultFont() : options.fontFile;
    std::unique_ptr<Engine::FontLoader::Face> font, small;
    // Font errors are not passed on: the faces stay null and the preview has no text.
    if (!fontFile.empty() && fonts.Ready(fontError)) {
        font = fonts.Open(fontFile.string(), static_cast<int>(0.2f * scale), fontError);
        small = fonts.Open(fontFile.string(), static_cast<int>(0.16f * scale), fontError);
    }

    Canvas c(list, frame * 0.5f, scale, margin);
    c.SetTop(title);
    std::string heading = source.name.empty() ? "(no name)" : source.name;
    heading += "   " + std::to_string(source.edges.size()) + " edges";
    if (source.special) heading += "   special";
    if (source.challenge) heading += "   challenge";
    c.Text(font.get(), heading, {margin, margin * 0.5f}, {60, 60, 60, 255}, false);

    const Point f0 = c.Map({-frame.x / 2, frame.y / 2}), f1 = c.Map({frame.x / 2, -frame.y / 2});
    c.Rect(f0, f1, {0, 200, 0, 77}, true);
    c.Rect(f0, f1, {0, 150, 0, 160}, false);

    if (!source.picture.empty() && !options.assetsRoot.empty()) {
        const auto file = options.assetsRoot / (source.picture + ".svg");
        int pw = 0, ph = 0;
        std::vector<uint8_t> pixels;
        std::string pictureError;
        // A picture that cannot be decoded is skipped without an error.
        if (Engine::SdlImageDecoder().Decode(file.string(), true, pw, ph, pixels, pictureError)) {
            auto picture = std::make_shared<Engine::Texture>();
            picture->SetPixels(pw, ph, std::move(pixels));
            // Pictures are authored at 100 pixels per unit, centred on the level's origin.
            const float sw = pw / 100.0f * scale, sh = ph / 100.0f * scale;
            const Point o = c.Map({0, 0});
            c.Image(picture, {o.x - sw / 2, o.y - sh / 2}, {o.x + sw / 2, o.y + sh / 2},
                    {255, 255, 255, 255});
        }
    }

    const int n = static_cast<int>(source.points.size());
    // This and the next are indexed by edge: the step at which the solution draws it, and the
    // point it is drawn from; -1 means the solution does not reach it.
    std::vector<int> order(source.edges.size(), -1);
    std::vector<int> from(source.edges.size(), -1);
    if (source.solution) {
        int at = source.solution->start;
        for (size_t i = 0; i < source.solution->edges.size(); ++i) {
            const int e = source.solution->edges[i];
            // An index out of range or an edge used twice ends the walk; the steps before it keep
            // their numbers.
            if (e < 0 || e >= static_cast<int>(source.edges.size()) || order[e] >= 0) break;
            order[e] = static_cast<int>(i);
            from[e] = at;
            // Moves to the edge's other end, so that the next edge starts there.
            at = source.edges[e].a == at ? source.edges[e].b : source.edges[e].a;
        }
    }
    const float lineWidth = std::max(2.0f, source.lineWidth * scale);
    // Lines first, then every mark on top, so that no later line hides an earlier step number.
    std::vector<std::vector<Vector2>> curves;
    for (size_t i = 0; i < source.edges.size(); ++i) {
        // Stored even when too short to draw, so that curves and edges share indices.
        curves.push_back(EdgeCurve::Sample(EdgeCurve::Controls(source, source.edges[i])));
        if (curves.back().size() < 2) continue;
        const Color32 color =
            order[i] >= 0 ? OrderColor(order[i], source.edges.size()) : Color32{120, 120, 120, 255};
        c.Polyline(curves.back(), lineWidth, color);
    }
    struct Label {
        Vector2 at;
        int step;
        Color32 color;
    };
    std::vector<Label> labels;
    for (size_t i = 0; i < source.edges.size(); ++i) {
        const auto& e = source.edges[i];
        auto& samples = curves[i];
        if (samples.size() < 2) continue;
        const Color32 color =
            order[i] >= 0 ? OrderColor(order[i], source.edges.size()) : Color32{120, 120, 120, 255};
        // Turns the samples to the direction of travel: an edge stored from 1 to 0 but entered at
        // point 0 is reversed. Edges outside the solution keep running from a to b.
        if (from[i] == e.b) std::reverse(samples.begin(), samples.end());
        const float len = EdgeCurve::Length(samples);
        // The direction is taken over a quarter unit of curve rather than one sample step, so it
        // follows the bend around the arrow.
        const Vector2 tip = EdgeCurve::At(samples, len * 0.62f),
                      back = EdgeCurve::At(samples, len * 0.62f - 0.25f);
        const Vector2 dir = (tip - back).Normalized(), side{-dir.y, dir.x};
        const float head = 0.16f;
        c.Triangle(c.Map(tip + dir * head), c.Map(tip - dir * head + side * head * 0.8f),
                   c.Map(tip - dir * head - side * head * 0.8f), {255, 255, 255, 230});
        // Numbers sit at 38% of the length and arrows at 62%; they are collected here and drawn
        // later, so that no arrow covers one.
        if (order[i] >= 0) labels.push_back({EdgeCurve::At(samples, len * 0.38f), order[i], color});
        for (auto v : e.via) c.Disc(c.Map(v), 0.05f * scale, {40, 110, 255, 255});
    }
    for (const auto& l : labels) {
        c.Disc(c.Map(l.at), 0.14f * scale, {255, 255, 255, 235});
        c.Text(small.get(), std::to_string(l.step + 1), c.Map(l.at), l.color);
    }
    // Drawn from the largest disc to the smallest, so the green of the start and the orange of a
    // dot show as rings around the dark centre.
    for (int i = 0; i < n; ++i) {
        const auto& p = source.points[i];
        if (source.solution && i == source.solution->start)
            c.Disc(c.Map(p.position), 0.2f * scale, {30, 170, 60, 255});
        if (p.dot) c.Disc(c.Map(p.position), 0.15f * scale, {255, 150, 30, 255});
        c.Disc(c.Map(p.position), 0.1f * scale, {40, 40, 40, 255});
    }
    list.Sort();
    raster.Draw(list);
    std::error_code ec;
    // A bare file name has no folder to make; if making one fails, the save below fails and
    // reports it.
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
    if (!raster.SavePng(png.string())) {
        error = "cannot write " + png.string();
        return false;
    }
    return true;
}

}  // namespace Ostrel::Tools
