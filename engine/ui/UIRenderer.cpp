/*
 * Turns active canvases into triangles in the frame's draw list. Install registers DrawCanvases
 * with the render pipeline; for a pass it picks the canvases that belong there, fetches a
 * flattened tree for each and walks it, composing world matrices on the way down. Enabled graphics
 * become draw items whose vertices are already in target pixels, with a sort key carrying the walk
 * order, and masks clip the items afterwards. Label textures and trees live in the shared state
 * behind S(), keyed by instance ID and emptied when the world resets.
 */
#include "engine/ui/UIRenderer.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/base/Color32.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAsset.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPolyline.h"

namespace Engine {
namespace {

// Glyph textures of one label, good while its layout version and the pixel scale match. The scale
// passed in is at least 0.05, so a new entry's 0 never matches and the first draw fills it.
struct LabelCache {
    unsigned version = 0;
    float scale = 0;
    std::vector<std::shared_ptr<Texture>> textures;  // one per run (null for sprites and blanks)
};

// A canvas's tree as the walk needs it, found again only when the object tree changes (objects
// or components come or go, move, or are switched on or off): each object with its nested canvas,
// its mask and its graphics, in drawing order, and where its subtree ends.
struct TreeNode {
    Transform* transform;
    // The root node records its own canvas here too, so DrawTree looks at this field only for
    // nodes below index 0.
    Canvas* nested;  // a canvas of its own, below the root
    RectMask* mask;
    // The object's own graphics as a range in CanvasTree::graphics, without those of its children.
    uint32_t firstGraphic, graphicCount;
    uint32_t end;  // one past the last node of the subtree
};
// Found once while the tree is collected, so drawing can use a static_cast instead of trying
// dynamic casts each frame.
enum class GraphicKind : uint8_t { Image, Label, Polyline };
struct TreeGraphic {
    Graphic* graphic;
    GraphicKind kind;
};
struct CanvasTree {
    // Depth-first, parents before children. A root with children A (holding A1) and B is stored as
    // root, A, A1, B with ends 4, 3, 3, 4: a first child sits at its parent's index plus one, and
    // the next sibling at the previous one's end.
    std::vector<TreeNode> nodes;
    std::vector<TreeGraphic> graphics;
};

struct UIRenderState {
    bool installed = false;
    std::unordered_map<int, LabelCache> labels;
    int texturesMade = 0;
    // Canvas trees by canvas instance, as of one structure generation.
    std::unordered_map<int, CanvasTree> trees;
    // The World structure generation the trees were built in; their raw pointers are used only
    // while it is unchanged.
    unsigned treesAt = 0;
};

UIRenderState& S() {
    // Allocated on first use and never deleted, so the state stays usable while other statics are
    // being destroyed at exit.
    static auto* s = new UIRenderState();
    return *s;
}

// Maps one node's local space to target pixels for the pass being drawn: the node's world matrix
// (composed once per node on the walk down), then the canvas's world-to-target mapping.
struct Mapper {
    const DrawContext* ctx;
    bool overlay;
    // Target pixels per screen unit across and up, and the target's height; the overlay mapping
    // uses them.
    float sx, sy, th;
    Matrix4x4 world;
    Vector2 operator()(Vector2 local) const {
        Vector3 w = world.MultiplyPoint3x4({local.x, local.y, 0});
        // World y grows upward and target y downward, hence the subtraction: with a height of 1920
        // and sy of 1, y = 1920 lands on row 0.
        if (overlay) return {w.x * sx, th - w.y * sy};
        Vector3 p = ctx->worldToTarget.MultiplyPoint(w);
        return {p.x, p.y};
    }
};

void Quad(DrawList& list, const Mapper& m, float x0, float y0, float x1, float y1, Color32 c, float u0 = 0,
          float v0 = 0, float u1 = 1, float v1 = 1) {
    // The corners are mapped one by one, from bottom-left clockwise in local space, so rotated and
    // skewed elements come out right. The bottom corners take v1, because v grows downward.
    Vector2 a = m({x0, y0}), b = m({x0, y1}), d = m({x1, y1}), e = m({x1, y0});
    uint32_t i0 = list.AddVertex(a.x, a.y, c, u0, v1);
    uint32_t i1 = list.AddVertex(b.x, b.y, c, u0, v0);
    uint32_t i2 = list.AddVertex(d.x, d.y, c, u1, v0);
    uint32_t i3 = list.AddVertex(e.x, e.y, c, u1, v1);
    list.AddTriangle(i0, i1, i2);
    list.AddTriangle(i0, i2, i3);
}

// Texture coordinates of a sprite's rectangle (v grows downward in the texture).
void SpriteUV(const Sprite* s, float& u0, float& v0, float& u1, float& v1) {
    u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // Without a texture of real size, or with an empty rectangle, the coordinates stay at the full
    // 0 to 1 range, which also avoids dividing by zero.
    if (!s || !s->texture || s->texture->width() <= 0 || s->texture->height() <= 0) return;
    float tw = static_cast<float>(s->texture->width()), th = static_cast<float>(s->texture->height());
    Rect r = s->textureRect;
    if (r.width <= 0 || r.height <= 0) return;
    // A rectangle 64 wide at x = 32 in a texture 256 wide gives u from 0.125 to 0.375.
    u0 = r.x / tw;
    v0 = r.y / th;
    u1 = (r.x + r.width) / tw;
    v1 = (r.y + r.height) / th;
}

// Nine-sliced into `r`: the border keeps its size (shrunk evenly where `r` is narrower than both
// borders) and the middle stretches.
void DrawSliced(DrawList& list, const Mapper& m, const Image* img, Image::DrawRect r, Color32 c, float u0,
                float v0, float u1, float v1) {
    const Sprite* sprite = img->sprite.get();
    // The border is stored in the order left, bottom, right, top.
    float bl = img->border[0], bb = img->border[1], br = img->border[2], bt = img->border[3];
    float sw = sprite ? sprite->width : 1, sh = sprite ? sprite->height : 1;
    if (!sprite || (bl + br <= 0 && bb + bt <= 0)) {
        Quad(list, m, r.x, r.y, r.x + r.w, r.y + r.h, c, u0, v0, u1, v1);
        return;
    }
    // Borders of 30 and 30 in a width of 40 give a factor of 40 / 60, so each is drawn 20 wide and
    // the middle vanishes. The floor of 1 avoids dividing by zero on an axis without borders.
    float fx = std::min(1.0f, r.w / std::max(1.0f, bl + br)),
          fy = std::min(1.0f, r.h / std::max(1.0f, bb + bt));
    float xs[4] = {r.x, r.x + bl * fx, r.x + r.w - br * fx, r.x + r.w};
    float ys[4] = {r.y, r.y + bb * fy, r.y + r.h - bt * fy, r.y + r.h};
    // Texture cuts use the unshrunk borders, so a squeezed corner still shows its whole part of
    // the sprite.
    float us[4] = {u0, u0 + (u1 - u0) * bl / sw, u1 - (u1 - u0) * br / sw, u1};
    // v runs top-down in the texture while y runs bottom-up.
    float vs[4] = {v1, v1 - (v1 - v0) * bb / sh, v0 + (v1 - v0) * bt / sh, v0};
    // Rows go up in y while vs runs from v1 down to v0, so the cell's upper edge takes vs[j + 1]
    // and its lower edge vs[j].
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            Quad(list, m, xs[i], ys[j], xs[i + 1], ys[j + 1], c, us[i], vs[j + 1], us[i + 1], vs[j]);
}

void DrawImage(DrawList& list, const Mapper& m, SortKey key, Image* img) {
    Color32 c = img->DrawColor();
    if (c.a == 0) return;
    Sprite* sprite = img->sprite.get();
    Texture* tex = sprite ? sprite->texture.get() : nullptr;
    list.BeginItem(key, tex);
    Image::DrawRect r = img->ContentRect();
    float u0, v0, u1, v1;
    SpriteUV(sprite, u0, v0, u1, v1);
    switch (img->type) {
        case ImageType::Sliced:
            DrawSliced(list, m, img, r, c, u0, v0, u1, v1);
            break;
        case ImageType::Filled: {
            float f = img->fillAmount();
            // Leaves the switch rather than the function, so the item begun above is still ended,
            // only without geometry.
            if (f <= 0) break;
            if (img->fillMethod == FillMethod::Horizontal || img->fillMethod == FillMethod::Vertical) {
                bool h = img->fillMethod == FillMethod::Horizontal;
                // Origin 1 fills from the right or the top; other values fill from the left or the
                // bottom.
                bool fromEnd = img->fillOrigin == 1;
                float x0 = r.x, x1 = r.x + r.w, y0 = r.y, y1 = r.y + r.h;
                float a0 = u0, a1 = u1, b0 = v0, b1 = v1;
                if (h) {
                    if (fromEnd) {
                        // Position and texture are cut by the same share, so the picture is
                        // revealed rather than squashed: at 0.25 of a width of 200, the last 50
                        // units show the last quarter of the sprite.
                        x0 = x1 - r.w * f;
                        a0 = u1 - (u1 - u0) * f;
                    } else {
                        x1 = x0 + r.w * f;
                        a1 = u0 + (u1 - u0) * f;
                    }
                } else {
                    if (fromEnd) {
                        y0 = y1 - r.h * f;
                        // Filling from the top keeps the upper part of the sprite, so the lower
                        // edge's v moves down from v0 with the amount.
                        b1 = v0 + (v1 - v0) * f;
                    } else {
                        y1 = y0 + r.h * f;
                        b0 = v1 - (v1 - v0) * f;
                    }
                }
                // A bordered bar keeps its rounded ends at every amount: the filled part is sliced.
                if (img->border[0] + img->border[1] + img->border[2] + img->border[3] > 0)
                    DrawSliced(list, m, img, {x0, y0, x1 - x0, y1 - y0}, c, u0, v0, u1, v1);
                else
                    Quad(list, m, x0, y0, x1, y1, c, a0, b0, a1, b1);
                break;
            }
            // Radial fills: a fan from the centre (or a corner or edge for 90 and 180 degrees).
            float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f, total = 360.0f, start = 270.0f;
            const float starts360[4] = {270, 0, 90, 180};  // bottom, right, top, left
            // Wraps the origin into 0 to 3, negatives included: -1 becomes 3.
            int o = ((img->fillOrigin % 4) + 4) % 4;
            if (img->fillMethod == FillMethod::Radial360) {
                start = starts360[o];
            } else if (img->fillMethod == FillMethod::Radial180) {
                total = 180;
                const float ex[4] = {0.5f, 1, 0.5f, 0}, ey[4] = {0, 0.5f, 1, 0.5f};
                cx = r.x + r.w * ex[o];
                cy = r.y + r.h * ey[o];
                // The half turn starts along the edge holding the centre and sweeps through the
                // rectangle. From the bottom edge, counterclockwise starts at 360 degrees
                // (pointing right) and clockwise at 540 (pointing left); both pass over the top.
                start = starts360[o] + 90 + (img->fillClockwise ? 180 : 0);
            } else {
                total = 90;
                const float ex[4] = {0, 0, 1, 1},
                            ey[4] = {0, 1, 1, 0};  // corners: bottom-left, top-left, ...
                cx = r.x + r.w * ex[o];
                cy = r.y + r.h * ey[o];
                start = 90.0f * o + (img->fillClockwise ? 90 : 0);
            }
            // Angles grow counterclockwise, so a clockwise fill steps backward.
            float dir = img->fillClockwise ? -1.0f : 1.0f;
            float reach = std::hypot(r.w, r.h) * 2;
            // A full turn gets 48 steps and smaller sweeps a matching share, with at least 2: half
            // of a 180 degree fill gets 12.
            int steps = std::max(2, static_cast<int>(48 * f * total / 360.0f));
            // Maps a local point to the texture by its place in the rectangle, with v flipped; a
            // rectangle without width or height uses 0 on that axis.
            auto uvAt = [&](float x, float y, float& u, float& v) {
                float tx = r.w > 0 ? (x - r.x) / r.w : 0, ty = r.h > 0 ? (y - r.y) / r.h : 0;
                u = u0 + (u1 - u0) * tx;
                v = v1 - (v1 - v0) * ty;
            };
            // Follows a ray from the fan's centre to the nearest edge it faces. From the middle of
            // a 100 by 100 rectangle, 0 degrees stops after 50 at the right edge. The 1e-6 limits
            // skip edges nearly parallel to the ray, where the division would blow up.
            auto boundary = [&](float deg, float& x, float& y) {
                float a = deg * 3.14159265f / 180.0f;
                float dx = std::cos(a), dy = std::sin(a);
                float tMax = reach;
                if (dx > 1e-6f) tMax = std::min(tMax, (r.x + r.w - cx) / dx);
                if (dx < -1e-6f) tMax = std::min(tMax, (r.x - cx) / dx);
                if (dy > 1e-6f) tMax = std::min(tMax, (r.y + r.h - cy) / dy);
                if (dy < -1e-6f) tMax = std::min(tMax, (r.y - cy) / dy);
                x = cx + dx * tMax;
                y = cy + dy * tMax;
            };
            float u, v;
            uvAt(cx, cy, u, v);
            Vector2 cp = m({cx, cy});
            uint32_t centre = list.AddVertex(cp.x, cp.y, c, u, v);
            uint32_t prev = 0;
            // One more boundary point than steps: the first only sets prev, and each later one
            // closes a triangle with the centre.
            for (int i = 0; i <= steps; ++i) {
                float x, y;
                boundary(start + dir * total * f * i / steps, x, y);
                uvAt(x, y, u, v);
                Vector2 p = m({x, y});
                uint32_t idx = list.AddVertex(p.x, p.y, c, u, v);
                if (i > 0) list.AddTriangle(centre, prev, idx);
                prev = idx;
            }
            break;
        }
        default:
            Quad(list, m, r.x, r.y, r.x + r.w, r.y + r.h, c, u0, v0, u1, v1);
    }
    list.EndItem();
}

std::shared_ptr<Texture> RenderRun(const TextRun& run, float scale) {
    // Size in target pixels, rounded and at least 1: a size of 44 at scale 0.5 is rendered at 22.
    int px = std::max(1, static_cast<int>(std::lround(run.size * scale)));
    FontLoader::Face* f = Font::Get(run.style, px);
    // A null result is kept in the cache as a blank, and DrawLabel skips it.
    if (!f || run.text.empty()) return nullptr;
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    if (!f->Render(run.text, w, h, pixels)) return nullptr;
    auto tex = std::make_shared<Texture>();
    tex->SetPixels(w, h, std::move(pixels));
    ++S().texturesMade;
    return tex;
}

void DrawLabel(DrawList& list, const Mapper& m, SortKey key, Label* label, float pixelScale) {
    Color base = label->DrawColor();
    if (base.a <= 0) return;
    const auto& runs = label->Runs();
    LabelCache& cache = S().labels[label->GetInstanceID()];
    // Textures are remade when the layout version changes or the scale moves by more than 0.001.
    // Colour and alpha are applied to the quads below, so fading a label does not by itself need
    // new textures.
    if (cache.version != label->LayoutVersion() || std::fabs(cache.scale - pixelScale) > 1e-3f) {
        cache.version = label->LayoutVersion();
        cache.scale = pixelScale;
        cache.textures.clear();
        // One entry is pushed per run, null for sprites too, so index i means the same run in both
        // lists.
        for (const auto& run : runs)
            cache.textures.push_back(run.sprite.empty() ? RenderRun(run, pixelScale) : nullptr);
    }
    for (size_t i = 0; i < runs.size() && i < cache.textures.size(); ++i) {
        const TextRun& run = runs[i];
        if (!run.sprite.empty()) {
            // An index of 0 or more picks from the label's sprite asset; a negative one loads the
            // sprite by its name.
            std::shared_ptr<Sprite> sprite = run.spriteIndex >= 0
                                                 ? SpriteAsset::At(label->spriteAsset.get(), run.spriteIndex)
                                                 : Sprite::Load("sprites/" + run.sprite);
            if (!sprite) continue;
            list.BeginItem(key, sprite->texture.get());
            float u0, v0, u1, v1;
            SpriteUV(sprite.get(), u0, v0, u1, v1);
            // Centres a square of the run's size in the line height: with height 60 and size 44,
            // the top sits 8 below run.y.
            float top = run.y - (run.height - run.size) * 0.5f;
            // The white tint leaves the sprite its own colours; only the label's alpha carries
            // over.
            Quad(list, m, run.x, top - run.size, run.x + run.size, top, Color32(Color{1, 1, 1, base.a}), u0,
                 v0, u1, v1);
            list.EndItem();
            continue;
        }
        Texture* tex = cache.textures[i].get();
        if (!tex || tex->width() <= 0) continue;
        // A run's colour replaces the label's, but the alphas multiply, so fading the label fades
        // coloured runs as well.
        Color col = run.hasColor ? Color{run.color.r, run.color.g, run.color.b, run.color.a * base.a} : base;
        // Back from pixels to local units: a texture 88 pixels wide at scale 2 covers 44 units.
        float w = tex->width() / pixelScale, h = tex->height() / pixelScale;
        float top = run.y - (run.height - h) * 0.5f;
        list.BeginItem(key, tex);
        Quad(list, m, run.x, top - h, run.x + w, top, Color32(col));
        list.EndItem();
    }
}

// A line in its sprite: the texture stretched once along the line and across its thickness, as
// one strip mitred at the joints so bends show no gaps; no caps, which would show untextured.
void DrawTexturedPolyline(DrawList& list, const Mapper& m, SortKey key, UIPolyline* line, Color32 c) {
    Sprite* sprite = line->sprite.get();
    const std::vector<Vector2>& pts = line->points;
    const size_t n = pts.size();
    std::vector<float> along(n, 0);
    // Running length up to each point. DrawPolyline has checked that there are at least two
    // points, so back() below is valid.
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + (pts[i] - pts[i - 1]).Magnitude();
    // Leaves before the item begins when the points coincide, since u is divided by the total
    // length.
    if (along.back() <= 1e-4f) return;
    list.BeginItem(key, sprite->texture.get());
    float u0, v0, u1, v1;
    SpriteUV(sprite, u0, v0, u1, v1);
    const float hw = line->thickness * 0.5f;
    auto normalOf = [&](size_t a, size_t b) {
        Vector2 d = (pts[b] - pts[a]).Normalized();
        return Vector2{-d.y, d.x};
    };
    uint32_t prevTop = 0, prevBottom = 0;
    for (size_t i = 0; i < n; ++i) {
        // The end points have a single segment, so both normals are equal there and the strip ends
        // square.
        Vector2 nIn = i > 0 ? normalOf(i - 1, i) : normalOf(0, 1);
        Vector2 nOut = i + 1 < n ? normalOf(i, i + 1) : nIn;
        Vector2 miter = (nIn + nOut).Normalized();
        float cosHalf = miter.x * nOut.x + miter.y * nOut.y;
        // Widens the joint so the strip keeps its thickness through a bend: a right angle has a
        // cosine of about 0.707, so a half width of 5 reaches about 7.07. The floor of 0.3 limits
        // the spike at sharp turns to about 3.3 half widths.
        float reach = hw / std::max(0.3f, cosHalf);
        // Follows distance, not point count: a point 30 along a line of 100 takes u at 0.3 of the
        // sprite.
        float u = u0 + (u1 - u0) * along[i] / along.back();
        Vector2 top = m(pts[i] + miter * reach), bottom = m(pts[i] - miter * reach);
        uint32_t it = list.AddVertex(top.x, top.y, c, u, v0),
                 ib = list.AddVertex(bottom.x, bottom.y, c, u, v1);
        if (i > 0) {
            list.AddTriangle(prevTop, it, ib);
            list.AddTriangle(prevTop, ib, prevBottom);
        }
        prevTop = it, prevBottom = ib;
    }
    list.EndItem();
}

void DrawPolyline(DrawList& list, const Mapper& m, SortKey key, UIPolyline* line) {
    // DrawTexturedPolyline relies on this check too, as it reads the first segment and the last
    // length.
    if (line->points.size() < 2) return;
    Color32 c = line->DrawColor();
    if (c.a == 0) return;
    if (line->sprite && line->sprite->texture) {
        DrawTexturedPolyline(list, m, key, line, c);
        return;
    }
    list.BeginItem(key, nullptr);
    float hw = line->thickness * 0.5f;
    // Each segment is a separate quad, with nothing joining it to the next; the round caps fill
    // the outer gap at bends.
    for (size_t i = 0; i + 1 < line->points.size(); ++i) {
        Vector2 a = line->points[i], b = line->points[i + 1];
        Vector2 d = (b - a).Normalized();
        Vector2 n{-d.y * hw, d.x * hw};
        Vector2 p0 = m(a + n), p1 = m(b + n), p2 = m(b - n), p3 = m(a - n);
        uint32_t i0 = list.AddVertex(p0.x, p0.y, c), i1 = list.AddVertex(p1.x, p1.y, c);
        uint32_t i2 = list.AddVertex(p2.x, p2.y, c), i3 = list.AddVertex(p3.x, p3.y, c);
        list.AddTriangle(i0, i1, i2);
        list.AddTriangle(i0, i2, i3);
    }
    if (line->roundCaps) {
        // Discs go on inner points as well as the two ends, which rounds the joints.
        for (size_t i = 0; i < line->points.size(); ++i) {
            Vector2 p = line->points[i];
            Vector2 cp = m(p);
            uint32_t centre = list.AddVertex(cp.x, cp.y, c), prev = 0;
            // Twelve triangles per disc; step 12 repeats the angle of step 0 to close the circle.
            for (int k = 0; k <= 12; ++k) {
                float a = k * 2 * 3.14159265f / 12;
                Vector2 q = m(p + Vector2{std::cos(a) * hw, std::sin(a) * hw});
                uint32_t idx = list.AddVertex(q.x, q.y, c);
                if (k > 0) list.AddTriangle(centre, prev, idx);
                prev = idx;
            }
        }
    }
    list.EndItem();
}

// A mask's rectangle in target pixels, within the clip it already stands in.
Rect MaskClip(const Mapper& m, const RectMask& mask, const Rect* outer) {
    UIRect r = mask.rectTransform()->rect();
    Vector2 p[4] = {m({r.x, r.y}), m({r.x, r.y + r.height}), m({r.x + r.width, r.y + r.height}),
                    m({r.x + r.width, r.y})};
    // Takes the upright box around the four mapped corners, so a rotated mask clips to its
    // bounding box and not to its tilted shape.
    float x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
    for (const Vector2& q : p) {
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    if (outer) {
        x0 = std::max(x0, outer->xMin()), y0 = std::max(y0, outer->yMin());
        x1 = std::min(x1, outer->xMax()), y1 = std::min(y1, outer->yMax());
    }
    // Where the mask and the outer clip do not meet, the maximum dips below the minimum; raising
    // it gives an empty rectangle instead of a negative size.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void CollectTree(CanvasTree& tree, Transform* t) {
    GameObject* go = t->gameObject();
    // An index and not a reference, because the recursion below grows the vector and may move its
    // nodes.
    const auto at = static_cast<uint32_t>(tree.nodes.size());
    TreeNode node{t, nullptr, nullptr, static_cast<uint32_t>(tree.graphics.size()), 0, 0};
    for (const auto& owned : go->Components()) {
        Component* c = owned.get();
        if (c->IsMarkedForDestroy()) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            // The first canvas on an object wins, as does the first mask.
            if (!node.nested) node.nested = canvas;
        } else if (auto* mask = dynamic_cast<RectMask*>(c)) {
            if (!node.mask) node.mask = mask;
        } else if (auto* img = dynamic_cast<Image*>(c)) {
            tree.graphics.push_back({img, GraphicKind::Image});
        } else if (auto* label = dynamic_cast<Label*>(c)) {
            tree.graphics.push_back({label, GraphicKind::Label});
        } else if (auto* line = dynamic_cast<UIPolyline*>(c)) {
            tree.graphics.push_back({line, GraphicKind::Polyline});
        }
    }
    // Counted before the children are visited, as they append to the same list.
    node.graphicCount = static_cast<uint32_t>(tree.graphics.size()) - node.firstGraphic;
    tree.nodes.push_back(node);
    for (Transform* child : t->Children()) CollectTree(tree, child);
    tree.nodes[at].end = static_cast<uint32_t>(tree.nodes.size());
}

const CanvasTree& TreeOf(Canvas* canvas) {
    auto& s = S();
    const unsigned now = World::StructureGeneration();
    // A change anywhere in the structure drops the trees of all canvases; each is collected again
    // when it is next drawn.
    if (s.treesAt != now) {
        s.trees.clear();
        s.treesAt = now;
    }
    auto [it, fresh] = s.trees.try_emplace(canvas->GetInstanceID());
    if (fresh) CollectTree(it->second, canvas->transform());
    return it->second;
}

void DrawTree(DrawList& list, const CanvasTree& tree, uint32_t at, Mapper& m, const Matrix4x4& parentWorld,
              SortKey base, float pixelScale, const Rect* clip) {
    const TreeNode& node = tree.nodes[at];
    Transform* t = node.transform;
    GameObject* go = t->gameObject();
    // Inactive objects are collected too, so activity is tested here, and returning skips the
    // whole subtree.
    if (!go->activeInHierarchy()) return;
    // A nested canvas that sorts by itself is drawn on its own; a disabled one hides its tree.
    if (at > 0 && node.nested && (!node.nested->enabled() || node.nested->overrideSorting)) return;
    const Matrix4x4 world =
        at > 0 ? parentWorld * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale())
               : parentWorld;
    // The mapper is shared by the whole walk and overwritten by each child, so this node's mask
    // and graphics must be handled before the recursion. Children get their parent's matrix from
    // the local copy.
    m.world = world;
    Rect masked;
    if (node.mask && node.mask->enabled() && node.mask->rectTransform()) {
        // The rectangle lives in this call's frame, which outlasts the recursive calls that
        // receive a pointer to it.
        masked = MaskClip(m, *node.mask, clip);
        clip = &masked;
    }
    // Marks where this node's items start, so the clip below touches just those; child calls clip
    // their own.
    const size_t firstItem = list.Items().size();
    for (uint32_t k = node.firstGraphic; k < node.firstGraphic + node.graphicCount; ++k) {
        const TreeGraphic& g = tree.graphics[k];
        if (!g.graphic->enabled()) continue;
        SortKey key = base;
        key.sequence = list.NextSequence();
        switch (g.kind) {
            case GraphicKind::Image:
                DrawImage(list, m, key, static_cast<Image*>(g.graphic));
                break;
            case GraphicKind::Label:
                DrawLabel(list, m, key, static_cast<Label*>(g.graphic), pixelScale);
                break;
            case GraphicKind::Polyline:
                DrawPolyline(list, m, key, static_cast<UIPolyline*>(g.graphic));
                break;
        }
    }
    if (clip) list.ClipItemsFrom(firstItem, *clip);
    // Jumps from one direct child to the next by its subtree end; the recursion handles what lies
    // between.
    for (uint32_t child = at + 1; child < node.end; child = tree.nodes[child].end)
        DrawTree(list, tree, child, m, world, base, pixelScale, clip);
}

void DrawCanvases(DrawContext& ctx) {
    auto canvases = Canvas::ActiveCanvases();
    Vector2 screen = Canvas::ScreenSize();
    for (Canvas* c : canvases) {
        if (!c->IsAlive() || !c->enabled() || !c->gameObject()->activeInHierarchy()) continue;
        Canvas* sorting = c->SortingCanvas();
        if (sorting != c) continue;  // drawn with the canvas whose sorting it shares
        Canvas* root = c->rootCanvas();
        Camera* cam = root->worldCamera.Get();
        // A canvas whose camera is missing or not valid falls back to the overlay pass, whatever
        // its render mode.
        bool overlayCanvas = root->renderMode == RenderMode::ScreenSpaceOverlay || !UICamera::Valid(cam);
        // A null context camera marks the overlay pass, so a canvas is drawn only in the matching
        // kind of pass.
        if (overlayCanvas != (ctx.camera == nullptr)) continue;
        if (!overlayCanvas && root->renderMode == RenderMode::ScreenSpaceCamera && ctx.camera != cam)
            continue;
        // Layouts must be current before the rectangles, scale factor and matrices below are read.
        Canvas::UpdateAllLayouts();
        Mapper m{&ctx,
                 overlayCanvas,
                 ctx.list.width() / screen.x,
                 ctx.list.height() / screen.y,
                 static_cast<float>(ctx.list.height()),
                 {}};
        // The whole canvas sorts at the depth of its own origin; in the overlay pass depth is 0.
        float depth = overlayCanvas ? 0 : ctx.worldToTarget.MultiplyPoint(c->transform()->position()).z;
        SortKey base{SortingLayer::GetLayerValueFromName(c->sortingLayerName), c->sortingOrder, depth, 0};
        // Glyphs are rendered at the size they will be drawn, so text stays sharp at any window size.
        float pixelScale = overlayCanvas
                               ? c->rootCanvas()->scaleFactor() * ctx.list.height() / screen.y
                               : ctx.list.height() / std::max(1.0f, root->rectTransform()->rect().height);
        // Node 0 takes the canvas's world matrix as it is, so the walk multiplies local matrices
        // only from its children down. The floor of 0.05 keeps the label code from dividing by a
        // zero scale.
        DrawTree(ctx.list, TreeOf(c), 0, m, c->transform()->localToWorldMatrix(), base,
                 std::max(0.05f, pixelScale), nullptr);
    }
}

}  // namespace

void UIRenderer::Install() {
    auto& s = S();
    // Later calls do nothing, so the source and the hook are added once; a world reset empties the
    // caches but leaves both in place.
    if (s.installed) return;
    s.installed = true;
    RenderPipeline::AddSource(DrawCanvases);
    World::AddResetHook([] {
        S().labels.clear();
        S().trees.clear();
    });
}

int UIRenderer::TextTexturesMade() {
    // Counts textures successfully rendered, not those still cached, and the reset hook does not
    // set it back.
    return S().texturesMade;
}

}  // namespace Engine
