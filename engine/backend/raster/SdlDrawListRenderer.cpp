#include "engine/backend/raster/SdlDrawListRenderer.h"

#include <algorithm>

#include <SDL.h>

#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));
static_assert(sizeof(uint32_t) == sizeof(int));

struct Upload {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<int> owner;
    uint32_t version = 0;
    float scale = 1;  // the share of the texture's own size this upload was rasterised at
    ~Upload() {
        // A renderer frees its own textures when it goes, so only a live one is asked to.
        if (texture && !owner.expired()) SDL_DestroyTexture(texture);
    }
};

SDL_Rect ToSdl(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.width)), y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Opaque(const DrawVertex* v, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i)
        if (v[i].a != 255) return false;
    return true;
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

bool ToSdlOverlaps(const Rect& bounds, const SDL_Rect& r) {
    if (bounds.width <= 0 || bounds.height <= 0) return false;
    const SDL_Rect b = ToSdl(bounds);
    return SDL_HasIntersection(&b, &r) == SDL_TRUE;
}
}  // namespace

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer, uint32_t targetFormat)
    : renderer_(renderer), alive_(std::make_shared<int>(0)) {
    SDL_RendererInfo info;
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
                std::strcmp(info.name, "software") == 0;
    if (software_) {
        // A window's renderer may draw into a picture of its own (see the window backend).
        if (SDL_Texture* target = SDL_GetRenderTarget(renderer_))
            SDL_QueryTexture(target, &targetFormat, nullptr, nullptr, nullptr);
        else if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
            targetFormat = SDL_GetWindowPixelFormat(window);
        // SDL blends a scaled piece from a scratch surface in the target's format and a piece at its
        // own size from the upload: a kept picture blends as both only when the two formats agree.
        cacheFits_ = targetFormat == SDL_PIXELFORMAT_RGBA32 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    }
}

SdlDrawListRenderer::~SdlDrawListRenderer() {
    // The SDL renderer outlives this one (its owner resets this first).
    for (CachedItem& c : itemCache_)
        if (c.picture) SDL_DestroyTexture(c.picture);
}

void SdlDrawListRenderer::SetItemCache(bool on) {
    cacheOn_ = on;
    if (on) return;
    for (CachedItem& c : itemCache_)
        if (c.picture) SDL_DestroyTexture(c.picture);
    itemCache_.clear();
}

namespace {
// Kept pictures not drawn for this many frames are let go.
constexpr uint64_t kKeepFrames = 4;
constexpr size_t kMaxCached = 48;
}  // namespace

bool SdlDrawListRenderer::MakeRoom() {
    if (itemCache_.size() < kMaxCached) return true;
    // The one drawn longest ago goes, unless every one was drawn this frame.
    size_t oldest = 0;
    for (size_t i = 1; i < itemCache_.size(); ++i)
        if (itemCache_[i].used < itemCache_[oldest].used) oldest = i;
    if (itemCache_[oldest].used == frame_) return false;
    if (itemCache_[oldest].picture) SDL_DestroyTexture(itemCache_[oldest].picture);
    itemCache_[oldest] = std::move(itemCache_.back());
    itemCache_.pop_back();
    return true;
}

void SdlDrawListRenderer::AgeItemCache() {
    ++frame_;
    for (size_t i = 0; i < itemCache_.size();) {
        if (frame_ - itemCache_[i].used > kKeepFrames) {
            if (itemCache_[i].picture) SDL_DestroyTexture(itemCache_[i].picture);
            itemCache_[i] = std::move(itemCache_.back());
            itemCache_.pop_back();
        } else {
            ++i;
        }
    }
}

namespace {
// A picture drawn smaller than its own size is rasterised nearer the size it is drawn at, in steps
// of a factor of the square root of two so that a sprite growing in a tween is redone a few times,
// not every frame. One drawn near its own size, or not from a file, keeps it.
float RasterScale(const Texture& texture, float drawn) {
    if (texture.path().empty() || !(drawn < 0.7f)) return 1;
    const float side = static_cast<float>(std::max(texture.width(), texture.height()));
    drawn = std::max(drawn, std::min(1.0f, 32.0f / std::max(side, 1.0f)));
    const float step = std::exp2(std::ceil(2 * std::log2(drawn)) / 2);
    return step >= 0.7f ? 1.0f : step;
}
}  // namespace

SDL_Texture* SdlDrawListRenderer::Upload(Texture& texture, float drawnScale) {
    auto* up = static_cast<struct Upload*>(texture.backendCache.get());
    bool mine = up && up->owner.lock() == alive_;
    const float scale = RasterScale(texture, drawnScale);
    if (mine && up->version == texture.version() && up->scale >= scale) return up->texture;
    // The same picture rasterised anew, at another size: items drawn from the old upload would
    // now come out differently.
    if (mine && up->version == texture.version()) ++resized_;
    if (scale < 1 && !texture.HasPixels()) {
        int w = static_cast<int>(std::ceil(static_cast<float>(texture.width()) * scale)), h = 0;
        std::vector<uint8_t> rgba;
        if (texture.RasterScaled(w, h, rgba)) {
            SDL_Texture* t =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
            if (t) {
                SDL_UpdateTexture(t, nullptr, rgba.data(), w * 4);
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(
                    t, texture.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
                auto fresh = std::make_shared<struct Upload>();
                fresh->texture = t;
                fresh->owner = alive_;
                fresh->version = texture.version();
                fresh->scale = scale;
                texture.backendCache = fresh;
                return t;
            }
        }
    }
    const uint8_t* pixels = texture.Pixels();
    if (!pixels || texture.width() <= 0 || texture.height() <= 0) return nullptr;
    if (mine) {
        int w = 0, h = 0;
        SDL_QueryTexture(up->texture, nullptr, nullptr, &w, &h);
        if (w == texture.width() && h == texture.height()) {
            SDL_UpdateTexture(up->texture, nullptr, pixels, texture.width() * 4);
            texture.ReleasePixels();
            up->version = texture.version();
            return up->texture;
        }
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       texture.width(), texture.height());
    if (!t) {
        Debug::LogError(Format("Render: cannot upload texture '{0}' ({1}x{2}): {3}", texture.path(),
                               texture.width(), texture.height(), SDL_GetError()));
        texture.backendCache.reset();
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, pixels, texture.width() * 4);
    // The upload holds the picture now; a file-backed texture decodes again if it is ever needed.
    texture.ReleasePixels();
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(
        t, texture.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    auto fresh = std::make_shared<struct Upload>();
    fresh->texture = t;
    fresh->owner = alive_;
    fresh->version = texture.version();
    fresh->scale = 1;
    texture.backendCache = fresh;
    return t;
}

namespace {
// An upright textured rectangle of one colour is drawn as a plain copy: cheaper than two
// triangles, and SDL's software triangle path reads outside large textures when it scales them.
struct RectCopy {
    SDL_Rect src;
    SDL_FRect dst;
    int flip = SDL_FLIP_NONE;
    SDL_Color color;
};

bool PlanRect(SDL_Texture* tex, const SDL_Vertex* v, uint32_t count, RectCopy& out) {
    if (count != 4) return false;
    float xs[2] = {v[0].position.x, v[0].position.x}, ys[2] = {v[0].position.y, v[0].position.y};
    for (uint32_t i = 1; i < 4; ++i) {
        if (v[i].color.r != v[0].color.r || v[i].color.g != v[0].color.g || v[i].color.b != v[0].color.b ||
            v[i].color.a != v[0].color.a)
            return false;
        xs[0] = std::min(xs[0], v[i].position.x), xs[1] = std::max(xs[1], v[i].position.x);
        ys[0] = std::min(ys[0], v[i].position.y), ys[1] = std::max(ys[1], v[i].position.y);
    }
    // Every corner must sit on the box, with texture coordinates that follow it.
    float uAt[2] = {0, 0}, vAt[2] = {0, 0};
    bool seen[2][2] = {{false, false}, {false, false}};
    for (uint32_t i = 0; i < 4; ++i) {
        int cx = v[i].position.x == xs[0] ? 0 : (v[i].position.x == xs[1] ? 1 : -1);
        int cy = v[i].position.y == ys[0] ? 0 : (v[i].position.y == ys[1] ? 1 : -1);
        if (cx < 0 || cy < 0 || seen[cx][cy]) return false;
        seen[cx][cy] = true;
        if (cy == 0) uAt[cx] = v[i].tex_coord.x;
        if (cx == 0) vAt[cy] = v[i].tex_coord.y;
    }
    for (uint32_t i = 0; i < 4; ++i) {
        int cx = v[i].position.x == xs[0] ? 0 : 1, cy = v[i].position.y == ys[0] ? 0 : 1;
        if (v[i].tex_coord.x != uAt[cx] || v[i].tex_coord.y != vAt[cy]) return false;
    }
    // The upload may be rasterised smaller than the texture's own size.
    int texW = 0, texH = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
    if (texW <= 0 || texH <= 0) return false;
    const float tw = static_cast<float>(texW), th = static_cast<float>(texH);
    int flip = SDL_FLIP_NONE;
    float u0 = uAt[0], u1 = uAt[1], v0 = vAt[0], v1 = vAt[1];
    if (u0 > u1) std::swap(u0, u1), flip |= SDL_FLIP_HORIZONTAL;
    if (v0 > v1) std::swap(v0, v1), flip |= SDL_FLIP_VERTICAL;
    SDL_Rect src{static_cast<int>(std::floor(u0 * tw + 0.5f)), static_cast<int>(std::floor(v0 * th + 0.5f)),
                 0, 0};
    src.w = std::max(1, static_cast<int>(std::floor(u1 * tw + 0.5f)) - src.x);
    src.h = std::max(1, static_cast<int>(std::floor(v1 * th + 0.5f)) - src.y);
    src.x = std::clamp(src.x, 0, texW - 1);
    src.y = std::clamp(src.y, 0, texH - 1);
    src.w = std::min(src.w, texW - src.x);
    src.h = std::min(src.h, texH - src.y);
    out.src = src;
    out.dst = SDL_FRect{xs[0], ys[0], xs[1] - xs[0], ys[1] - ys[0]};
    out.flip = flip;
    out.color = v[0].color;
    return true;
}

bool DrawAsRect(SDL_Renderer* renderer, SDL_Texture* tex, const SDL_Vertex* v, uint32_t count) {
    RectCopy copy;
    if (!PlanRect(tex, v, count, copy)) return false;
    SDL_SetTextureColorMod(tex, copy.color.r, copy.color.g, copy.color.b);
    SDL_SetTextureAlphaMod(tex, copy.color.a);
    SDL_RenderCopyExF(renderer, tex, &copy.src, &copy.dst, 0.0, nullptr,
                      static_cast<SDL_RendererFlip>(copy.flip));
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}
}  // namespace

namespace {
// SDL 2.26's software triangle setup multiplies a texel coordinate by the triangle's doubled area
// in its fixed point (pixel coordinates times two) in an int, and samples wherever the overflowed
// product points. Triangles are cut until that product keeps a margin below the int range.
constexpr double kSafeProduct = 0.75 * 2147483647.0;
// Its edge functions are ints of products of coordinate differences: a triangle wider than this
// is cut too, and the pieces that miss the clip are dropped, so every coordinate drawn stays near
// the target.
constexpr float kMaxExtent = 4096.0f;
// A triangle needing more cuts than this a side is not drawn (nothing real comes close).
constexpr int kMaxCuts = 256;

bool Finite(const SDL_Vertex& v) {
    return std::isfinite(v.position.x) && std::isfinite(v.position.y);
}

// How many pieces a side each triangle of this mesh is cut into: 1 when it is safe as it is, 0 when
// it cannot be made safe.
int CutsNeeded(const SDL_Vertex* v, const int* idx, uint32_t indexCount, float texW, float texH) {
    int cuts = 1;
    for (uint32_t i = 0; i + 2 < indexCount; i += 3) {
        const SDL_Vertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
        if (!Finite(a) || !Finite(b) || !Finite(c)) return 0;
        float x0 = std::min({a.position.x, b.position.x, c.position.x});
        float x1 = std::max({a.position.x, b.position.x, c.position.x});
        float y0 = std::min({a.position.y, b.position.y, c.position.y});
        float y1 = std::max({a.position.y, b.position.y, c.position.y});
        double need = std::max(x1 - x0, y1 - y0) / kMaxExtent;
        if (texW > 0) {
            double cross =
                std::fabs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                          static_cast<double>(b.position.y - a.position.y) * (c.position.x - a.position.x));
            double texel = 1;
            for (const SDL_Vertex* p : {&a, &b, &c})
                texel = std::max({texel, std::fabs(double{p->tex_coord.x} * texW) + 1,
                                  std::fabs(double{p->tex_coord.y} * texH) + 1});
            if (!std::isfinite(texel)) return 0;
            // Four for the fixed point's factor of two on both axes.
            need = std::max(need, std::sqrt(texel * 4.0 * cross / kSafeProduct));
        }
        if (need > kMaxCuts) return 0;
        cuts = std::max(cuts, static_cast<int>(std::ceil(need)));
    }
    return cuts;
}

// A point of the triangle at integer weights summing to n. Two nonzero weights give the same
// floats from either triangle sharing that edge (sums of two products commute, adding zero is
// exact), so neighbouring pieces meet without cracks.
SDL_Vertex At(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int wa, int wb, int wc,
              float n) {
    const float fa = static_cast<float>(wa), fb = static_cast<float>(wb), fc = static_cast<float>(wc);
    auto mix = [&](float pa, float pb, float pc) { return (fa * pa + fb * pb + fc * pc) / n; };
    auto mix8 = [&](uint8_t pa, uint8_t pb, uint8_t pc) {
        return static_cast<uint8_t>(std::clamp(std::lround(mix(pa, pb, pc)), 0L, 255L));
    };
    SDL_Vertex out;
    out.position = {mix(a.position.x, b.position.x, c.position.x),
                    mix(a.position.y, b.position.y, c.position.y)};
    out.color = {mix8(a.color.r, b.color.r, c.color.r), mix8(a.color.g, b.color.g, c.color.g),
                 mix8(a.color.b, b.color.b, c.color.b), mix8(a.color.a, b.color.a, c.color.a)};
    out.tex_coord = {mix(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x),
                     mix(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y)};
    return out;
}

bool Misses(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Rect& clip) {
    const float x0 = static_cast<float>(clip.x) - 1, y0 = static_cast<float>(clip.y) - 1;
    const float x1 = static_cast<float>(clip.x + clip.w) + 1, y1 = static_cast<float>(clip.y + clip.h) + 1;
    return std::max({a.position.x, b.position.x, c.position.x}) < x0 ||
           std::min({a.position.x, b.position.x, c.position.x}) > x1 ||
           std::max({a.position.y, b.position.y, c.position.y}) < y0 ||
           std::min({a.position.y, b.position.y, c.position.y}) > y1;
}
}  // namespace

void SdlDrawListRenderer::DrawGeometry(SDL_Texture* tex, const Texture* texture, const SDL_Vertex* vertices,
                                       uint32_t vertexCount, const int* indices, uint32_t indexCount,
                                       const SDL_Rect& clip) {
    int cuts = 1;
    if (software_) {
        int texW = 0, texH = 0;
        if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
        const float tw = static_cast<float>(texW), th = static_cast<float>(texH);
        cuts = CutsNeeded(vertices, indices, indexCount, tw, th);
        if (cuts == 0) {
            if (!warnedUncuttable_)
                Debug::LogWarning(
                    Format("Render: a mesh too large to draw safely ({0} vertices) is skipped", vertexCount));
            warnedUncuttable_ = true;
            return;
        }
    }
    if (cuts == 1) {
        // SDL works through every triangle it is given, however far outside the clip, and blends
        // each through a surface of its own: pairs of triangles wholly outside are left out. Pairs,
        // because SDL draws two triangles that make an upright rectangle as one copy or fill.
        if (software_ && indexCount >= 12) {
            culledIndices_.clear();
            uint32_t t = 0;
            for (; t + 5 < indexCount; t += 6) {
                const int* q = indices + t;
                if (!std::all_of(q, q + 6,
                                 [&](int k) { return k >= 0 && static_cast<uint32_t>(k) < vertexCount; }))
                    break;  // SDL refuses the mesh whole
                if (Misses(vertices[q[0]], vertices[q[1]], vertices[q[2]], clip) &&
                    Misses(vertices[q[3]], vertices[q[4]], vertices[q[5]], clip))
                    continue;
                culledIndices_.insert(culledIndices_.end(), q, q + 6);
            }
            culledIndices_.insert(culledIndices_.end(), indices + t, indices + indexCount);
            if (t + 5 >= indexCount && culledIndices_.size() < indexCount) {
                if (!culledIndices_.empty())
                    SDL_RenderGeometry(renderer_, tex, vertices, static_cast<int>(vertexCount),
                                       culledIndices_.data(), static_cast<int>(culledIndices_.size()));
                return;
            }
        }
        SDL_RenderGeometry(renderer_, tex, vertices, static_cast<int>(vertexCount), indices,
                           static_cast<int>(indexCount));
        return;
    }
    // Every triangle is cut alike, so an edge two triangles share is cut at the same points.
    cutVertices_.clear();
    cutIndices_.clear();
    const float n = static_cast<float>(cuts);
    std::vector<int>& row = rowStart_;
    for (uint32_t t = 0; t + 2 < indexCount; t += 3) {
        const SDL_Vertex &a = vertices[indices[t]], &b = vertices[indices[t + 1]],
                         &c = vertices[indices[t + 2]];
        if (Misses(a, b, c, clip)) continue;
        // Grid points (i, j) with i + j <= cuts, weights (cuts - i - j, i, j); row j starts at row[j].
        const int base = static_cast<int>(cutVertices_.size());
        row.assign(static_cast<size_t>(cuts) + 2, 0);
        int count = 0;
        for (int j = 0; j <= cuts; ++j) {
            row[j] = base + count;
            for (int i = 0; i + j <= cuts; ++i, ++count)
                cutVertices_.push_back(At(a, b, c, cuts - i - j, i, j, n));
        }
        auto push = [&](int p, int q, int r) {
            if (Misses(cutVertices_[p], cutVertices_[q], cutVertices_[r], clip)) return;
            cutIndices_.insert(cutIndices_.end(), {p, q, r});
        };
        for (int j = 0; j < cuts; ++j)
            for (int i = 0; i + j < cuts; ++i) {
                push(row[j] + i, row[j] + i + 1, row[j + 1] + i);
                if (i + j + 1 < cuts) push(row[j] + i + 1, row[j + 1] + i + 1, row[j + 1] + i);
            }
    }
    if (cutIndices_.empty()) return;
    SDL_RenderGeometry(renderer_, tex, cutVertices_.data(), static_cast<int>(cutVertices_.size()),
                       cutIndices_.data(), static_cast<int>(cutIndices_.size()));
}

namespace {
// How large a simple quad shows its whole texture, as a share of the texture's own size; other
// meshes (nine-slices, strokes) may stretch parts of it, so they ask for its own size.
float DrawnScale(const Texture& texture, const DrawVertex* v, uint32_t count) {
    if (count != 4 || texture.width() <= 0 || texture.height() <= 0) return 1;
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y, u0 = v[0].u, u1 = v[0].u, w0 = v[0].v,
          w1 = v[0].v;
    for (uint32_t i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x), y0 = std::min(y0, v[i].y),
        y1 = std::max(y1, v[i].y);
        u0 = std::min(u0, v[i].u), u1 = std::max(u1, v[i].u), w0 = std::min(w0, v[i].v),
        w1 = std::max(w1, v[i].v);
    }
    if (u1 - u0 < 1e-4f || w1 - w0 < 1e-4f) return 1;
    const float sx = (x1 - x0) / (u1 - u0) / static_cast<float>(texture.width());
    const float sy = (y1 - y0) / (w1 - w0) / static_cast<float>(texture.height());
    const float s = std::max(sx, sy);
    return std::isfinite(s) ? s : 1.0f;
}
}  // namespace

namespace {
// The box of four corners that sit on an upright box of one colour, each axis's picture
// coordinate following the box the right way round; false for any other quad.
bool UprightCopy(const DrawVertex* v, float& x0, float& x1, float& y0, float& y1) {
    x0 = x1 = v[0].x, y0 = y1 = v[0].y;
    for (int k = 1; k < 4; ++k) {
        if (v[k].r != v[0].r || v[k].g != v[0].g || v[k].b != v[0].b || v[k].a != v[0].a) return false;
        x0 = std::min(x0, v[k].x), x1 = std::max(x1, v[k].x), y0 = std::min(y0, v[k].y),
        y1 = std::max(y1, v[k].y);
    }
    // Kept well inside the range a whole pixel number holds.
    constexpr float kFar = 1e6f;
    if (!(x1 > x0) || !(y1 > y0) || !(x0 > -kFar) || !(x1 < kFar) || !(y0 > -kFar) || !(y1 < kFar))
        return false;
    float u[2] = {0, 0}, w[2] = {0, 0};
    bool seen[2][2] = {{false, false}, {false, false}};
    for (int k = 0; k < 4; ++k) {
        const int cx = v[k].x == x0 ? 0 : (v[k].x == x1 ? 1 : -1);
        const int cy = v[k].y == y0 ? 0 : (v[k].y == y1 ? 1 : -1);
        if (cx < 0 || cy < 0 || seen[cx][cy]) return false;
        seen[cx][cy] = true;
        u[cx] = v[k].u, w[cy] = v[k].v;
    }
    for (int k = 0; k < 4; ++k)
        if (v[k].u != u[v[k].x == x0 ? 0 : 1] || v[k].v != w[v[k].y == y0 ? 0 : 1]) return false;
    return u[0] < u[1] && w[0] < w[1];
}

// Each quad on its own four corners, its triangles sharing the diagonal from its top-left corner,
// (0 1 2) (0 2 3), as particles are: SDL copies each such pair as a rectangle.
bool ParticleQuads(const DrawVertex* v, const uint32_t* idx, uint32_t vertexCount) {
    float x0, x1, y0, y1;
    for (uint32_t q = 0; q < vertexCount; q += 4) {
        const uint32_t* t = idx + q / 4 * 6;
        if (t[0] != q || t[1] != q + 1 || t[2] != q + 2 || t[3] != q || t[4] != q + 2 || t[5] != q + 3 ||
            !UprightCopy(v + q, x0, x1, y0, y1) || v[q].x != x0 || v[q].y != y0 || v[q + 2].x != x1 ||
            v[q + 2].y != y1)
            return false;
    }
    return true;
}

void Snap(DrawVertex* v, float x0, float x1, float y0, float y1) {
    const float left = static_cast<float>(static_cast<int>(x0));
    const float right = left + static_cast<float>(static_cast<int>(x1 - x0));
    const float top = static_cast<float>(static_cast<int>(y0));
    const float bottom = top + static_cast<float>(static_cast<int>(y1 - y0));
    for (int k = 0; k < 4; ++k) {
        v[k].x = v[k].x == x0 ? left : right;
        v[k].y = v[k].y == y0 ? top : bottom;
    }
}
}  // namespace

void SdlDrawListRenderer::SnapCopies(DrawList& list) {
    DrawVertex* vertices = nullptr;
    const uint32_t* indices = list.Indices();
    float x0, x1, y0, y1;
    for (const DrawItem& item : list.Items()) {
        // A kept line's digest stands for its vertices as they were made.
        if (!item.texture || item.digest != 0 || item.vertexCount % 4 != 0 ||
            item.indexCount != item.vertexCount / 4 * 6)
            continue;
        const DrawVertex* v = list.Vertices() + item.firstVertex;
        const uint32_t* idx = indices + item.firstIndex;
        if (item.vertexCount == 4) {
            // Drawn as one copy from its box, whatever order its triangles take.
            if (!UprightCopy(v, x0, x1, y0, y1)) continue;
            if (!vertices) vertices = list.MutableVertices();
            Snap(vertices + item.firstVertex, x0, x1, y0, y1);
            continue;
        }
        if (!ParticleQuads(v, idx, item.vertexCount)) continue;
        if (!vertices) vertices = list.MutableVertices();
        // Each quad's top-left corner comes first and its bottom-right third.
        for (uint32_t q = 0; q < item.vertexCount; q += 4)
            Snap(vertices + item.firstVertex + q, v[q].x, v[q + 2].x, v[q].y, v[q + 2].y);
    }
}

void SdlDrawListRenderer::Draw(const DrawList& list) {
    AgeItemCache();
    settled_.clear();
    DrawArea(list, nullptr);
}

namespace {
Rect Union(const Rect& a, const Rect& b) {
    return Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()),
                            std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax()));
}
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() && inner.yMin() >= outer.yMin() && inner.xMax() <= outer.xMax() &&
           inner.yMax() <= outer.yMax();
}
}  // namespace

// SDL's software renderer draws a scaled copy of a picture by working out, from the clip, which
// part of the picture to scale into which part of the target: a clip that cuts the copy moves
// its samples. Such copies (and textured meshes, whose rectangles SDL may turn into copies) are
// never cut by an area: an area that reaches one grows to hold it whole. Triangles, fills and
// copies at their own size come out the same under any clip.
void SdlDrawListRenderer::ClipSensitive(const DrawList& list, uint32_t i, std::vector<Rect>& out) {
    const DrawItem& item = list.Items()[i];
    if (!item.texture || item.indexCount == 0) return;
    const Rect bounds = list.ItemBounds(i);
    if (bounds.width <= 0 || bounds.height <= 0) return;
    const DrawVertex* v = list.Vertices() + item.firstVertex;
    const auto* sv = reinterpret_cast<const SDL_Vertex*>(v);
    SDL_Texture* tex = Upload(*item.texture, DrawnScale(*item.texture, v, item.vertexCount));
    if (!tex) return;  // not drawn at all
    // One drawn from its kept picture is copied at its own size, as are particles.
    const SDL_Rect whole = WholeClip(list, i);
    if (QuadsKept(list, i, tex, whole)) return;
    SDL_Rect box;
    CachedItem* kept = nullptr;
    if (Keepable(list, i, tex, whole, box, kept) && kept) return;
    RectCopy copy;
    if (PlanRect(tex, sv, item.vertexCount, copy)) {
        // A flipped copy is scaled on its own surface and then copied at its size.
        if (copy.flip == SDL_FLIP_NONE &&
            (copy.src.w != static_cast<int>(copy.dst.w) || copy.src.h != static_cast<int>(copy.dst.h)))
            out.push_back(bounds);
        return;
    }
    // A mesh cut finer may make upright rectangles of its pieces.
    int texW = 0, texH = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
    const int* idx = reinterpret_cast<const int*>(list.Indices() + item.firstIndex);
    if (CutsNeeded(sv, idx, item.indexCount, static_cast<float>(texW), static_cast<float>(texH)) != 1) {
        out.push_back(bounds);
        return;
    }
    // Two triangles in a row over four corners of an upright box: SDL copies them as a rectangle.
    for (uint32_t t = 0; t + 5 < item.indexCount; t += 3) {
        float xs[6], ys[6];
        for (int k = 0; k < 6; ++k) xs[k] = sv[idx[t + k]].position.x, ys[k] = sv[idx[t + k]].position.y;
        const float x0 = *std::min_element(xs, xs + 6), x1 = *std::max_element(xs, xs + 6);
        const float y0 = *std::min_element(ys, ys + 6), y1 = *std::max_element(ys, ys + 6);
        bool upright = true;
        for (int k = 0; k < 6 && upright; ++k)
            upright = (xs[k] == x0 || xs[k] == x1) && (ys[k] == y0 || ys[k] == y1);
        if (!upright) continue;
        const Rect box = Rect::MinMaxRect(
            std::max(std::floor(x0) - 1, bounds.xMin()), std::max(std::floor(y0) - 1, bounds.yMin()),
            std::min(std::ceil(x1) + 1, bounds.xMax()), std::min(std::ceil(y1) + 1, bounds.yMax()));
        if (box.width > 0 && box.height > 0) out.push_back(box);
    }
}

void SdlDrawListRenderer::Draw(const DrawList& list, const std::vector<Rect>& areas) {
    AgeItemCache();
    // Pictures are uploaded before anything is drawn; one made again at a new size changes items
    // that did not change themselves, so the whole list is drawn.
    const uint64_t resized = resized_;
    for (const DrawItem& item : list.Items())
        if (item.texture && item.indexCount > 0)
            Upload(*item.texture,
                   DrawnScale(*item.texture, list.Vertices() + item.firstVertex, item.vertexCount));
    if (resized_ != resized) {
        settled_.clear();
        DrawArea(list, nullptr);
        return;
    }
    std::vector<Rect>& settled = settled_;
    settled.assign(areas.begin(), areas.end());
    for (bool grown = true; grown;) {
        grown = false;
        for (uint32_t i = 0; i < list.Items().size(); ++i) {
            const Rect b = list.ItemBounds(i);
            if (b.width <= 0 || b.height <= 0) continue;
            bool cut = false;
            for (const Rect& a : settled) cut = cut || (a.Overlaps(b) && !Inside(b, a));
            if (!cut) continue;
            sensitive_.clear();
            ClipSensitive(list, i, sensitive_);
            for (const Rect& box : sensitive_)
                for (Rect& a : settled)
                    if (a.Overlaps(box) && !Inside(box, a)) a = Union(a, box), grown = true;
        }
        // Areas that now overlap become one, so that no pixel is drawn twice.
        for (size_t x = 0; x < settled.size(); ++x)
            for (size_t y = x + 1; y < settled.size(); ++y)
                if (settled[x].Overlaps(settled[y])) {
                    settled[x] = Union(settled[x], settled[y]);
                    settled.erase(settled.begin() + static_cast<std::ptrdiff_t>(y));
                    y = x;
                    grown = true;
                }
    }
    float covered = 0;
    for (const Rect& a : settled) covered += a.width * a.height;
    if (covered > 0.6f * static_cast<float>(list.width()) * static_cast<float>(list.height())) {
        settled.clear();
        DrawArea(list, nullptr);
        return;
    }
    for (const Rect& a : settled) {
        const SDL_Rect area = ToSdl(a);
        if (area.w > 0 && area.h > 0) DrawArea(list, &area);
    }
}

// A mesh of upright rectangles, each of one picture piece (a nine-slice), is drawn by SDL's
// software renderer as one scaled copy per piece, each scaled into a scratch surface and blended
// from there; a plain copy of a picture at another size, smoothly scaled, is too. Scaled alone
// into a picture of the item's size, with no blending, the pieces come out as they would in
// those scratch surfaces; the picture blended at its own size with the item's colour and blend
// then gives the very pixels the pieces would, and since it is copied at its own size, under any
// clip. The picture is placed at a whole pixel, the pieces keep their places within it, so SDL
// rounds them alike.
SDL_Rect SdlDrawListRenderer::WholeClip(const DrawList& list, uint32_t i) const {
    const DrawItem& item = list.Items()[i];
    SDL_Rect viewport{0, 0, 0, 0};
    for (const DrawPass& pass : list.Passes())
        if (i >= pass.firstItem && i < pass.firstItem + pass.itemCount) viewport = ToSdl(pass.viewport);
    return item.clipped ? Intersect(viewport, ToSdl(item.clip)) : viewport;
}

bool SdlDrawListRenderer::Keepable(const DrawList& list, uint32_t i, SDL_Texture* tex, const SDL_Rect& whole,
                                   SDL_Rect& box, CachedItem*& found) {
    found = nullptr;
    const DrawItem& item = list.Items()[i];
    if (!cacheOn_ || !cacheFits_ || !item.texture || item.texture->filterMode == FilterMode::Point)
        return false;
    if (item.vertexCount < 4 || item.vertexCount > 64 || item.indexCount % 6 != 0) return false;
    const auto* v = reinterpret_cast<const SDL_Vertex*>(list.Vertices() + item.firstVertex);
    const int* idx = reinterpret_cast<const int*>(list.Indices() + item.firstIndex);
    for (uint32_t k = 0; k < item.indexCount; ++k)
        if (idx[k] < 0 || static_cast<uint32_t>(idx[k]) >= item.vertexCount) return false;
    for (uint32_t k = 1; k < item.vertexCount; ++k)
        if (std::memcmp(&v[k].color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
    float left = v[0].position.x, right = left, top = v[0].position.y, bottom = top;
    if (item.vertexCount == 4) {
        // A single copy is worth a picture only when it is scaled; a flipped one SDL draws
        // through a surface of its own whatever the clip.
        RectCopy copy;
        if (!PlanRect(tex, v, item.vertexCount, copy) || copy.flip != SDL_FLIP_NONE ||
            (copy.src.w == static_cast<int>(copy.dst.w) && copy.src.h == static_cast<int>(copy.dst.h)))
            return false;
        left = copy.dst.x, right = copy.dst.x + copy.dst.w, top = copy.dst.y,
        bottom = copy.dst.y + copy.dst.h;
    } else {
        if (item.vertexCount < 8) return false;
        int texW = 0, texH = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
        if (CutsNeeded(v, idx, item.indexCount, static_cast<float>(texW), static_cast<float>(texH)) != 1)
            return false;
        // Every two triangles cover an upright box, its picture the right way round.
        SDL_Rect pieces[32];
        int pieceCount = 0;
        for (uint32_t t = 0; t < item.indexCount; t += 6) {
            const SDL_Vertex* p[6];
            for (int k = 0; k < 6; ++k) p[k] = &v[idx[t + k]];
            float x0 = p[0]->position.x, x1 = x0, y0 = p[0]->position.y, y1 = y0;
            for (const SDL_Vertex* q : p)
                x0 = std::min(x0, q->position.x), x1 = std::max(x1, q->position.x),
                y0 = std::min(y0, q->position.y), y1 = std::max(y1, q->position.y);
            if (!(x1 > x0) || !(y1 > y0)) return false;
            left = std::min(left, x0), right = std::max(right, x1), top = std::min(top, y0),
            bottom = std::max(bottom, y1);
            // The pieces as SDL places them must not overlap: in the picture a later one would
            // replace an earlier one's pixels, not blend over them.
            const SDL_Rect piece{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                                 static_cast<int>(y1 - y0)};
            for (int k = 0; k < pieceCount; ++k)
                if (SDL_HasIntersection(&piece, &pieces[k])) return false;
            if (pieceCount == 32) return false;
            pieces[pieceCount++] = piece;
            float u0 = -1, u1 = -1, w0 = -1, w1 = -1;
            for (const SDL_Vertex* q : p) {
                const bool atLeft = q->position.x == x0, atTop = q->position.y == y0;
                if (!atLeft && q->position.x != x1) return false;
                if (!atTop && q->position.y != y1) return false;
                float& u = atLeft ? u0 : u1;
                float& w = atTop ? w0 : w1;
                if ((u >= 0 && u != q->tex_coord.x) || (w >= 0 && w != q->tex_coord.y)) return false;
                u = q->tex_coord.x, w = q->tex_coord.y;
            }
            if (!(u1 > u0) || !(w1 > w0)) return false;
        }
    }
    // The whole item, not cut by its own clip: SDL moves the samples of a piece a clip cuts. The
    // area being drawn may cut the picture; that moves nothing.
    box = ToSdl(Rect::MinMaxRect(left, top, right, bottom));
    SDL_Rect inside;
    if (box.x < 0 || box.y < 0 || box.w > 4096 || box.h > 4096 || !SDL_IntersectRect(&box, &whole, &inside) ||
        !SDL_RectEquals(&inside, &box))
        return false;
    // Moving by whole pixels is exact, so the item's corners from the picture's corner are the
    // same floats wherever the item stands.
    localVertices_.assign(v, v + item.vertexCount);
    for (SDL_Vertex& p : localVertices_) {
        p.position.x -= static_cast<float>(box.x), p.position.y -= static_cast<float>(box.y);
        p.color = SDL_Color{255, 255, 255, 255};
    }
    for (CachedItem& c : itemCache_)
        if (!c.piece && c.texture == item.texture && c.version == item.texture->version() &&
            c.source == tex && c.width == box.w && c.height == box.h &&
            c.vertices.size() == localVertices_.size() && c.indices.size() == item.indexCount &&
            std::memcmp(c.vertices.data(), localVertices_.data(),
                        localVertices_.size() * sizeof(SDL_Vertex)) == 0 &&
            std::memcmp(c.indices.data(), idx, item.indexCount * sizeof(int)) == 0) {
            // Marked drawn now: an area that counts on this picture must not see it let go
            // to make room before the item is drawn.
            found = &c;
            c.used = frame_;
            break;
        }
    return true;
}

SDL_Texture* SdlDrawListRenderer::BeginPicture(SDL_Texture* tex, int width, int height,
                                               SDL_Texture*& target) {
    SDL_Texture* picture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!picture) return nullptr;
    target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, picture) != 0) {
        SDL_DestroyTexture(picture);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The upload alone, as it is: SDL may have left a tint on it from drawing triangles of it.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return picture;
}

bool SdlDrawListRenderer::DrawCached(const DrawList& list, uint32_t i, SDL_Texture* tex,
                                     const SDL_Rect& whole, const SDL_Rect& clip) {
    SDL_Rect box;
    CachedItem* found = nullptr;
    if (!Keepable(list, i, tex, whole, box, found)) return false;
    const DrawItem& item = list.Items()[i];
    const auto* v = reinterpret_cast<const SDL_Vertex*>(list.Vertices() + item.firstVertex);
    const int* idx = reinterpret_cast<const int*>(list.Indices() + item.firstIndex);
    if (!found) {
        // Seen for the first time: drawn as pieces, its picture made if it comes again unchanged,
        // so an item that changes every frame costs nothing more.
        if (!MakeRoom()) return false;
        CachedItem c;
        c.texture = item.texture;
        c.version = item.texture->version();
        c.source = tex;
        c.width = box.w, c.height = box.h;
        c.vertices = localVertices_;
        c.indices.assign(idx, idx + item.indexCount);
        c.used = frame_;
        itemCache_.push_back(std::move(c));
        return false;
    }
    if (!found->picture) {
        SDL_Texture* target = nullptr;
        SDL_Texture* picture = BeginPicture(tex, box.w, box.h, target);
        if (!picture) return false;
        RectCopy copy;
        if (item.vertexCount == 4 && PlanRect(tex, localVertices_.data(), 4, copy))
            SDL_RenderCopyF(renderer_, tex, &copy.src, &copy.dst);
        else
            SDL_RenderGeometry(renderer_, tex, localVertices_.data(), static_cast<int>(localVertices_.size()),
                               idx, static_cast<int>(item.indexCount));
        SDL_SetRenderTarget(renderer_, target);
        SDL_SetTextureBlendMode(tex,
                                item.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        found->picture = picture;
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    found->used = frame_;
    SDL_SetTextureBlendMode(found->picture,
                            item.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(found->picture, v[0].color.r, v[0].color.g, v[0].color.b);
    SDL_SetTextureAlphaMod(found->picture, v[0].color.a);
    SDL_RenderCopy(renderer_, found->picture, nullptr, &box);
    return true;
}

bool SdlDrawListRenderer::QuadMesh(const DrawList& list, uint32_t i) const {
    const DrawItem& item = list.Items()[i];
    if (!software_ || !item.texture || item.texture->filterMode == FilterMode::Point) return false;
    if (item.vertexCount < 8 || item.vertexCount % 4 != 0 || item.indexCount != item.vertexCount / 4 * 6)
        return false;
    return ParticleQuads(list.Vertices() + item.firstVertex, list.Indices() + item.firstIndex,
                         item.vertexCount);
}

SDL_Texture* SdlDrawListRenderer::PieceAtSize(const Texture* texture, SDL_Texture* tex, const SDL_Rect& src,
                                              int width, int height, bool& kept) {
    for (CachedItem& c : itemCache_)
        if (c.piece && c.source == tex && c.texture == texture && c.version == texture->version() &&
            c.srcX == src.x && c.srcY == src.y && c.srcW == src.w && c.srcH == src.h && c.width == width &&
            c.height == height) {
            c.used = frame_;
            kept = true;
            return c.picture;
        }
    SDL_Texture* target = nullptr;
    SDL_Texture* picture = BeginPicture(tex, width, height, target);
    if (!picture) return nullptr;
    const SDL_Rect all{0, 0, width, height};
    SDL_RenderCopy(renderer_, tex, &src, &all);
    SDL_SetRenderTarget(renderer_, target);
    // Beyond the cache's room the picture serves this copy alone.
    kept = MakeRoom();
    if (kept) {
        CachedItem c;
        c.piece = true;
        c.texture = texture;
        c.version = texture->version();
        c.source = tex;
        c.srcX = src.x, c.srcY = src.y, c.srcW = src.w, c.srcH = src.h;
        c.width = width, c.height = height;
        c.picture = picture;
        c.used = frame_;
        itemCache_.push_back(std::move(c));
    }
    return picture;
}

namespace {
// Where SDL puts a copy: the whole pixel of its corner, the whole pixels of its size.
SDL_Rect Placed(const RectCopy& copy) {
    return {static_cast<int>(copy.dst.x), static_cast<int>(copy.dst.y), static_cast<int>(copy.dst.w),
            static_cast<int>(copy.dst.h)};
}

bool Within(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
}  // namespace

bool SdlDrawListRenderer::QuadsKept(const DrawList& list, uint32_t i, SDL_Texture* tex,
                                    const SDL_Rect& whole) {
    if (!cacheOn_ || !cacheFits_ || !QuadMesh(list, i)) return false;
    const DrawItem& item = list.Items()[i];
    const auto* v = reinterpret_cast<const SDL_Vertex*>(list.Vertices() + item.firstVertex);
    for (uint32_t q = 0; q < item.vertexCount; q += 4) {
        RectCopy copy;
        if (PlanRect(tex, v + q, 4, copy) && !Within(Placed(copy), whole)) return false;
    }
    return true;
}

bool SdlDrawListRenderer::DrawQuads(const DrawList& list, uint32_t i, SDL_Texture* tex, const SDL_Rect& whole,
                                    const SDL_Rect& clip) {
    if (!QuadMesh(list, i)) return false;
    const DrawItem& item = list.Items()[i];
    const auto* v = reinterpret_cast<const SDL_Vertex*>(list.Vertices() + item.firstVertex);
    const SDL_BlendMode blend = item.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    for (uint32_t q = 0; q < item.vertexCount; q += 4) {
        RectCopy copy;
        if (!PlanRect(tex, v + q, 4, copy)) continue;
        const SDL_Rect at = Placed(copy);
        if (at.w <= 0 || at.h <= 0 || !SDL_HasIntersection(&at, &clip)) continue;
        SDL_Texture* from = tex;
        const SDL_Rect* piece = &copy.src;
        bool kept = true;
        // One its item's own clip cuts is scaled as it is drawn, as SDL would.
        const bool scaled = copy.src.w != at.w || copy.src.h != at.h;
        if (scaled && cacheOn_ && cacheFits_ && Within(at, whole)) {
            from = PieceAtSize(item.texture, tex, copy.src, at.w, at.h, kept);
            if (!from) continue;
            piece = nullptr;
            SDL_RenderSetClipRect(renderer_, &clip);
        }
        SDL_SetTextureBlendMode(from, blend);
        SDL_SetTextureColorMod(from, copy.color.r, copy.color.g, copy.color.b);
        SDL_SetTextureAlphaMod(from, copy.color.a);
        if (from == tex)
            SDL_RenderCopyF(renderer_, tex, piece, &copy.dst);
        else
            SDL_RenderCopy(renderer_, from, piece, &at);
        SDL_SetTextureColorMod(from, 255, 255, 255);
        SDL_SetTextureAlphaMod(from, 255);
        if (!kept) SDL_DestroyTexture(from);
    }
    return true;
}

void SdlDrawListRenderer::DrawArea(const DrawList& list, const SDL_Rect* area) {
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices());
    const auto* indices = reinterpret_cast<const int*>(list.Indices());
    const auto& items = list.Items();
    SDL_RenderSetViewport(renderer_, nullptr);
    for (const DrawPass& pass : list.Passes()) {
        const SDL_Rect passViewport = ToSdl(pass.viewport);
        SDL_Rect viewport = passViewport;
        if (area) viewport = Intersect(viewport, *area);
        if (viewport.w <= 0 || viewport.h <= 0) continue;
        if (pass.clearColor) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            Color32 c = pass.clear;
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer_, &viewport);
        }
        for (uint32_t i = pass.firstItem; i < pass.firstItem + pass.itemCount; ++i) {
            const DrawItem& item = items[i];
            if (item.indexCount == 0) continue;
            if (area && !ToSdlOverlaps(list.ItemBounds(i), viewport)) continue;
            SDL_Texture* tex = nullptr;
            if (item.texture) {
                tex = Upload(*item.texture,
                             DrawnScale(*item.texture, list.Vertices() + item.firstVertex, item.vertexCount));
                if (!tex) continue;
                SDL_SetTextureBlendMode(
                    tex, item.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            } else {
                // Blending costs the software renderer an intermediate surface per triangle, so
                // opaque colour-only meshes are written straight.
                SDL_BlendMode mode =
                    item.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
                if (mode == SDL_BLENDMODE_BLEND &&
                    Opaque(list.Vertices() + item.firstVertex, item.vertexCount))
                    mode = SDL_BLENDMODE_NONE;
                SDL_SetRenderDrawBlendMode(renderer_, mode);
            }
            const SDL_Rect whole = item.clipped ? Intersect(passViewport, ToSdl(item.clip)) : passViewport;
            SDL_Rect clip = area ? Intersect(whole, *area) : whole;
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
            const SDL_Vertex* drawn = vertices + item.firstVertex;
            if (tex && DrawCached(list, i, tex, whole, clip)) continue;
            if (tex && DrawAsRect(renderer_, tex, drawn, item.vertexCount)) continue;
            if (tex && DrawQuads(list, i, tex, whole, clip)) continue;
            DrawGeometry(tex, item.texture, drawn, item.vertexCount, indices + item.firstIndex,
                         item.indexCount, clip);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace Engine
