#include "tools/levels/LevelPreview.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "tools/levels/EdgeCurve.h"

namespace Ostrel::Tools {

namespace {

using Engine::Vector2;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

class Canvas {
public:
    Canvas(SDL_Renderer* r, Vector2 half, float scale, float margin)
        : r_(r), half_(half), scale_(scale), margin_(margin) {}

    SDL_FPoint Map(Vector2 p) const {
        return {margin_ + (p.x + half_.x) * scale_, margin_ + top_ + (half_.y - p.y) * scale_};
    }
    void SetTop(float top) { top_ = top; }
    float Top() const { return top_; }

    void Disc(SDL_FPoint c, float radius, SDL_Color color) {
        constexpr int kSides = 24;
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        v.push_back({c, color, {0, 0}});
        for (int i = 0; i <= kSides; ++i) {
            const float t = 2 * std::numbers::pi_v<float> * i / kSides;
            v.push_back({{c.x + radius * std::cos(t), c.y + radius * std::sin(t)}, color, {0, 0}});
            if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
        }
        SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
    }

    void Segment(SDL_FPoint a, SDL_FPoint b, float width, SDL_Color color) {
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len < 1e-3f) return;
        const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
        SDL_Vertex v[4] = {{{a.x + nx, a.y + ny}, color, {0, 0}},
                           {{a.x - nx, a.y - ny}, color, {0, 0}},
                           {{b.x - nx, b.y - ny}, color, {0, 0}},
                           {{b.x + nx, b.y + ny}, color, {0, 0}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
    }

    void Polyline(const std::vector<Vector2>& pts, float width, SDL_Color color) {
        for (size_t i = 1; i < pts.size(); ++i) Segment(Map(pts[i - 1]), Map(pts[i]), width, color);
        for (auto p : pts) Disc(Map(p), width / 2, color);
    }

    void Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color color) {
        SDL_Vertex v[3] = {{a, color, {0, 0}}, {b, color, {0, 0}}, {c, color, {0, 0}}};
        SDL_RenderGeometry(r_, nullptr, v, 3, nullptr, 0);
    }

    void Rect(SDL_FPoint a, SDL_FPoint b, SDL_Color color, bool fill) {
        SDL_SetRenderDrawColor(r_, color.r, color.g, color.b, color.a);
        SDL_FRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        if (fill) {
            SDL_RenderFillRectF(r_, &rect);
        } else {
            SDL_RenderDrawRectF(r_, &rect);
        }
    }

    void Text(TTF_Font* font, const std::string& text, SDL_FPoint centre, SDL_Color color,
              bool centred = true) {
        if (!font || text.empty()) return;
        std::unique_ptr<SDL_Surface, SurfaceDeleter> s(TTF_RenderUTF8_Blended(font, text.c_str(), color));
        if (!s) return;
        std::unique_ptr<SDL_Texture, TextureDeleter> t(SDL_CreateTextureFromSurface(r_, s.get()));
        if (!t) return;
        SDL_FRect dst{centred ? centre.x - s->w / 2.0f : centre.x,
                      centred ? centre.y - s->h / 2.0f : centre.y, static_cast<float>(s->w),
                      static_cast<float>(s->h)};
        SDL_RenderCopyF(r_, t.get(), nullptr, &dst);
    }

    SDL_Renderer* Renderer() const { return r_; }

private:
    SDL_Renderer* r_;
    Vector2 half_;
    float scale_, margin_, top_ = 0;
};

SDL_Color OrderColor(size_t step, size_t count) {
    // From blue at the first step to red at the last, through violet.
    const float t = count > 1 ? static_cast<float>(step) / static_cast<float>(count - 1) : 0.0f;
    return {static_cast<Uint8>(40 + 200 * t), static_cast<Uint8>(90 - 50 * t),
            static_cast<Uint8>(220 - 170 * t), 255};
}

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
    const float margin = 0.4f * scale, title = 0.4f * scale;
    const int w = static_cast<int>(frame.x * scale + 2 * margin);
    const int h = static_cast<int>(frame.y * scale + 2 * margin + title);
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = std::string("cannot make the image: ") + SDL_GetError();
        return false;
    }
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        error = std::string("cannot draw: ") + SDL_GetError();
        return false;
    }
    SDL_Renderer* r = renderer.get();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 250, 248, 243, 255);
    SDL_RenderClear(r);

    const bool ttf = TTF_WasInit() > 0 || TTF_Init() == 0;
    const auto fontFile = options.fontFile.empty() ? DefaultFont() : options.fontFile;
    std::unique_ptr<TTF_Font, FontDeleter> font, small;
    if (ttf && !fontFile.empty()) {
        font.reset(TTF_OpenFont(fontFile.string().c_str(), static_cast<int>(0.2f * scale)));
        small.reset(TTF_OpenFont(fontFile.string().c_str(), static_cast<int>(0.16f * scale)));
    }

    Canvas c(r, frame * 0.5f, scale, margin);
    c.SetTop(title);
    std::string heading = source.name.empty() ? "(no name)" : source.name;
    heading += "   " + std::to_string(source.edges.size()) + " edges";
    if (source.special) heading += "   special";
    if (source.challenge) heading += "   challenge";
    c.Text(font.get(), heading, {margin, margin * 0.5f}, {60, 60, 60, 255}, false);

    const SDL_FPoint f0 = c.Map({-frame.x / 2, frame.y / 2}), f1 = c.Map({frame.x / 2, -frame.y / 2});
    c.Rect(f0, f1, {0, 200, 0, 77}, true);
    c.Rect(f0, f1, {0, 150, 0, 160}, false);

    if (!source.picture.empty() && !options.assetsRoot.empty()) {
        const auto file = options.assetsRoot / (source.picture + ".svg");
        std::unique_ptr<SDL_Surface, SurfaceDeleter> picture(IMG_Load(file.string().c_str()));
        if (picture) {
            std::unique_ptr<SDL_Texture, TextureDeleter> t(SDL_CreateTextureFromSurface(r, picture.get()));
            // Pictures are authored at 100 pixels per unit, centred on the level's origin.
            const float pw = picture->w / 100.0f * scale, ph = picture->h / 100.0f * scale;
            const SDL_FPoint o = c.Map({0, 0});
            SDL_FRect dst{o.x - pw / 2, o.y - ph / 2, pw, ph};
            if (t) SDL_RenderCopyF(r, t.get(), nullptr, &dst);
        }
    }

    const int n = static_cast<int>(source.points.size());
    std::vector<int> order(source.edges.size(), -1);
    std::vector<int> from(source.edges.size(), -1);
    if (source.solution) {
        int at = source.solution->start;
        for (size_t i = 0; i < source.solution->edges.size(); ++i) {
            const int e = source.solution->edges[i];
            if (e < 0 || e >= static_cast<int>(source.edges.size()) || order[e] >= 0) break;
            order[e] = static_cast<int>(i);
            from[e] = at;
            at = source.edges[e].a == at ? source.edges[e].b : source.edges[e].a;
        }
    }
    const float lineWidth = std::max(2.0f, source.lineWidth * scale);
    // Lines first, then every mark on top, so that no later line hides an earlier step number.
    std::vector<std::vector<Vector2>> curves;
    for (size_t i = 0; i < source.edges.size(); ++i) {
        curves.push_back(EdgeCurve::Sample(EdgeCurve::Controls(source, source.edges[i])));
        if (curves.back().size() < 2) continue;
        const SDL_Color color =
            order[i] >= 0 ? OrderColor(order[i], source.edges.size()) : SDL_Color{120, 120, 120, 255};
        c.Polyline(curves.back(), lineWidth, color);
    }
    struct Label {
        Vector2 at;
        int step;
        SDL_Color color;
    };
    std::vector<Label> labels;
    for (size_t i = 0; i < source.edges.size(); ++i) {
        const auto& e = source.edges[i];
        auto& samples = curves[i];
        if (samples.size() < 2) continue;
        const SDL_Color color =
            order[i] >= 0 ? OrderColor(order[i], source.edges.size()) : SDL_Color{120, 120, 120, 255};
        if (from[i] == e.b) std::reverse(samples.begin(), samples.end());
        const float len = EdgeCurve::Length(samples);
        const Vector2 tip = EdgeCurve::At(samples, len * 0.62f),
                      back = EdgeCurve::At(samples, len * 0.62f - 0.25f);
        const Vector2 dir = (tip - back).Normalized(), side{-dir.y, dir.x};
        const float head = 0.16f;
        c.Triangle(c.Map(tip + dir * head), c.Map(tip - dir * head + side * head * 0.8f),
                   c.Map(tip - dir * head - side * head * 0.8f), {255, 255, 255, 230});
        if (order[i] >= 0) labels.push_back({EdgeCurve::At(samples, len * 0.38f), order[i], color});
        for (auto v : e.via) c.Disc(c.Map(v), 0.05f * scale, {40, 110, 255, 255});
    }
    for (const auto& l : labels) {
        c.Disc(c.Map(l.at), 0.14f * scale, {255, 255, 255, 235});
        c.Text(small.get(), std::to_string(l.step + 1), c.Map(l.at), l.color);
    }
    for (int i = 0; i < n; ++i) {
        const auto& p = source.points[i];
        if (source.solution && i == source.solution->start)
            c.Disc(c.Map(p.position), 0.2f * scale, {30, 170, 60, 255});
        if (p.dot) c.Disc(c.Map(p.position), 0.15f * scale, {255, 150, 30, 255});
        c.Disc(c.Map(p.position), 0.1f * scale, {40, 40, 40, 255});
    }
    SDL_RenderPresent(r);
    std::error_code ec;
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
    if (IMG_SavePNG(surface.get(), png.string().c_str()) != 0) {
        error = "cannot write " + png.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace Ostrel::Tools
