/*
 * Turns a line's positions into one draw item of triangles in target pixels. BuildDrawItems first
 * writes every input of the mesh into shape_ and compares it with builtShape_; on a match it
 * copies the stored triangles, otherwise Emit builds them into the frame's list and they are
 * copied back for later frames. Emit projects and thins the points, works out width, colour and
 * normals, then lets Emitter add segments, joins and caps in that order. An input newly used by
 * Emit must also go into shape_, or changes to it will not show.
 */
#include "engine/render/LineRenderer.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace Engine {
namespace {
constexpr float kPi = 3.14159265358979323846f;

struct P2 {
    float x, y;
};

// Per-frame scratch, reused so steady frames allocate nothing.
struct Scratch {
    std::vector<P2> points;       // target pixels
    std::vector<float> distance;  // world units from the first point
    std::vector<float> half;      // half width in pixels at each point
    std::vector<Color32> color;
    std::vector<P2> normal;  // per segment
};
// One instance serves every line, so its contents hold only until the next Emit refills them.
Scratch& FrameScratch() {
    static Scratch s;
    return s;
}

// Rasterisers only join triangles without cracks when a shared edge has bit-identical ends, so
// every point on the rim of the line is made by this one function from the same inputs.
inline P2 Rim(P2 p, P2 n, float h, float sign) {
    return {p.x + sign * n.x * h, p.y + sign * n.y * h};
}

// Lives for one Emit call and appends to the item begun last in `list`, so BeginItem has to come
// before the first Segment or Fan.
struct Emitter {
    DrawList& list;
    bool textured = false;
    bool tile = false;
    float total = 0;  // world length
    float uScale = 1, uOffset = 0;
    float ru0 = 0, ru1 = 1, rv0 = 0, rv1 = 1;  // the sprite's part of its texture

    float TextureU(float s) const { return (tile ? s : (total > 0 ? s / total : 0)) * uScale + uOffset; }
    // Wraps a coordinate into one copy of the texture: 2.25 becomes 0.25 and -0.25 becomes 0.75. A
    // whole number other than 0 becomes 1, so a stretched line ending at 1 shows the texture's far
    // edge there, not its start.
    static float Local(float u) {
        float f = u - std::floor(u);
        return (f == 0 && u != 0) ? 1.0f : f;
    }
    uint32_t Vertex(P2 p, Color32 c, float u, float v) {
        return list.AddVertex(p.x, p.y, c, ru0 + u * (ru1 - ru0), rv0 + v * (rv1 - rv0));
    }

    // One stretch of the strip, split along its centre line so joins and caps share its edges.
    void Piece(P2 a, P2 b, P2 n, float ha, float hb, Color32 ca, Color32 cb, float ua, float ub) {
        // Left, middle and right vertices at both ends make four triangles. At a segment's ends
        // the middle vertices lie exactly on the points that Fan takes as centres.
        uint32_t la = Vertex(Rim(a, n, ha, 1), ca, ua, 0), ma = Vertex(a, ca, ua, 0.5f);
        uint32_t ra = Vertex(Rim(a, n, ha, -1), ca, ua, 1);
        uint32_t lb = Vertex(Rim(b, n, hb, 1), cb, ub, 0), mb = Vertex(b, cb, ub, 0.5f);
        uint32_t rb = Vertex(Rim(b, n, hb, -1), cb, ub, 1);
        list.AddTriangle(la, ma, lb);
        list.AddTriangle(ma, mb, lb);
        list.AddTriangle(ma, ra, rb);
        list.AddTriangle(ma, rb, mb);
    }

    // A segment; textured lines are cut where the texture coordinate crosses a whole number, so
    // every triangle's coordinates stay inside one copy of the texture.
    void Segment(P2 a, P2 b, P2 n, float ha, float hb, Color32 ca, Color32 cb, float sa, float sb) {
        if (!textured) {
            Piece(a, b, n, ha, hb, ca, cb, 0, 0);
            return;
        }
        float ua = TextureU(sa), ub = TextureU(sb);
        // With a texture scale of 0 both ends have the same coordinate. The loop below would then
        // end before drawing anything, so the segment goes out whole.
        if (ua == ub) {
            Piece(a, b, n, ha, hb, ca, cb, Local(ua), Local(ub));
            return;
        }
        float cur = ua;
        P2 p0 = a;
        float h0 = ha;
        Color32 c0 = ca;
        while (cur != ub) {
            // Steps to the next whole number, up or down, without passing `ub`: 0.5 to 2.25 is cut
            // into 0.5..1, 1..2 and 2..2.25. The clamp makes the last `next` equal `ub`, which
            // ends the loop.
            float next = ub > cur ? std::fmin(std::floor(cur) + 1, ub) : std::fmax(std::ceil(cur) - 1, ub);
            // Taking the base from the lower end maps the piece 1..2 to 0..1; wrapping each end on
            // its own could not tell the two apart.
            float base = std::floor(std::fmin(cur, next));
            P2 p1 = b;
            float h1 = hb;
            Color32 c1 = cb;
            // The last piece keeps `b`, `hb` and `cb` untouched, because an interpolated end could
            // differ in its last bits from the neighbouring join and leave a crack.
            if (next != ub) {
                float f = (next - ua) / (ub - ua);
                p1 = {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
                h1 = ha + (hb - ha) * f;
                c1 = Color::LerpUnclamped(ca, cb, f);
            }
            Piece(p0, p1, n, h0, h1, c0, c1, cur - base, next - base);
            cur = next;
            p0 = p1;
            h0 = h1;
            c0 = c1;
        }
    }

    // Fills the wedge at `c` from rim direction `from` to rim direction `to`, turning by `angle`.
    // Rim texture coordinates run across the line: 0 on the normal's side, 1 on the other.
    void Fan(P2 c, P2 from, float fromSign, P2 to, float toSign, float angle, int steps, float h, Color32 col,
             float s) {
        float u = textured ? Local(TextureU(s)) : 0;
        float v0 = fromSign > 0 ? 0.0f : 1.0f, v1 = toSign > 0 ? 0.0f : 1.0f;
        uint32_t centre = Vertex(c, col, u, 0.5f);
        uint32_t prev = Vertex(Rim(c, from, h, fromSign), col, u, v0);
        // The sign is folded into `r`, so the rim points in between are rotated copies that use
        // sign 1.
        P2 r{from.x * fromSign, from.y * fromSign};
        float cs = std::cos(angle / steps), sn = steps > 1 ? std::sin(angle / steps) : 0;
        for (int k = 1; k < steps; ++k) {
            r = P2{r.x * cs - r.y * sn, r.x * sn + r.y * cs};
            uint32_t cur = Vertex(Rim(c, r, h, 1), col, u, v0 + (v1 - v0) * static_cast<float>(k) / steps);
            list.AddTriangle(centre, prev, cur);
            prev = cur;
        }
        // The last rim point comes from `to` itself and not from the rotated `r`, whose rounding
        // would break the bit-identical edge with the next segment.
        list.AddTriangle(centre, prev, Vertex(Rim(c, to, h, toSign), col, u, v1));
    }
};
}  // namespace

void LineRenderer::BuildDrawItems(DrawContext& context) {
    if (count_ < 2) return;
    Color tint = sharedMaterial ? sharedMaterial->color : Color::White();
    Color start = startColor * tint, end = endColor * tint;
    // Both ends must be transparent to skip the line; with one visible end it still fades.
    if (start.a <= 0 && end.a <= 0) return;

    Matrix4x4 m =
        useWorldSpace ? context.worldToTarget : context.worldToTarget * transform()->localToWorldMatrix();
    float ppu = context.pixelsPerUnit > 0 ? context.pixelsPerUnit : 1;
    Texture* tex = nullptr;
    if (sharedMaterial && sharedMaterial->mainTexture && sharedMaterial->mainTexture->texture)
        tex = sharedMaterial->mainTexture->texture.get();

    // Everything the triangles depend on, compared bit for bit with what the last ones were built
    // from (a changed value, even to a NaN, builds again).
    shape_.clear();
    auto put = [this](float f) { shape_.push_back(f); };
    // Stores the integer's bits, since converting to float would merge large values that differ
    // only in their low bits.
    auto putInt = [this](uint32_t i) { shape_.push_back(std::bit_cast<float>(i)); };
    for (const auto& row : m.m)
        for (float f : row) put(f);
    put(ppu), put(startWidth), put(endWidth);
    for (const Color& c : {start, end}) put(c.r), put(c.g), put(c.b), put(c.a);
    putInt(static_cast<uint32_t>(count_)), putInt(static_cast<uint32_t>(numCornerVertices));
    putInt(static_cast<uint32_t>(numCapVertices));
    putInt((useWorldSpace ? 1u : 0u) | (loop ? 2u : 0u) | (textureMode == LineTextureMode::Tile ? 4u : 0u));
    // The pointer fills two 32-bit slots. Widening to 64 bits first keeps the shift by 32 valid
    // where pointers are 32 bits wide.
    const auto address = reinterpret_cast<uintptr_t>(tex);
    putInt(static_cast<uint32_t>(address)),
        putInt(static_cast<uint32_t>(static_cast<uint64_t>(address) >> 32));
    if (tex) {
        const Sprite& sp = *sharedMaterial->mainTexture;
        putInt(static_cast<uint32_t>(tex->width())), putInt(static_cast<uint32_t>(tex->height()));
        put(sp.textureRect.x), put(sp.textureRect.y), put(sp.textureRect.width), put(sp.textureRect.height);
        put(sharedMaterial->mainTextureScale.x), put(sharedMaterial->mainTextureOffset.x);
    }
    for (int i = 0; i < count_; ++i) {
        const Vector3& p = positions_[static_cast<size_t>(i)];
        put(p.x), put(p.y), put(p.z);
    }
    // The key stays out of shape_, so a line that only changes its sorting reuses its triangles
    // under the new key.
    const SortKey key = context.KeyFor(*this, transform()->position());
    if (shape_.size() == builtShape_.size() &&
        std::memcmp(shape_.data(), builtShape_.data(), shape_.size() * sizeof(float)) == 0) {
        // The same inputs gave no triangles last time, so no item is begun.
        if (builtIndices_.empty()) return;
        context.list.BeginItem(key, tex).digest = builtDigest_;
        // Stored indices are local to the item, so they can be copied as they are wherever the
        // item lands in the frame's list.
        const uint32_t first = context.list.Grow(static_cast<uint32_t>(builtVertices_.size()),
                                                 static_cast<uint32_t>(builtIndices_.size()));
        std::memcpy(&context.list.Vertex(first), builtVertices_.data(),
                    builtVertices_.size() * sizeof(DrawVertex));
        std::memcpy(context.list.Indices(0), builtIndices_.data(), builtIndices_.size() * sizeof(uint32_t));
        return;
    }
    // Built into the frame's list, then kept from there.
    builtShape_.swap(shape_);
    // Emptied before Emit, so the early return below leaves empty arrays beside the new
    // builtShape_, and the next unchanged frame stops at once.
    builtVertices_.clear();
    builtIndices_.clear();
    builtDigest_ = 0;
    DrawItem* item = Emit(context, key, m, ppu, start, end, tex);
    if (!item || item->indexCount == 0) return;
    const DrawList& list = context.list;
    builtVertices_.assign(list.Vertices() + item->firstVertex,
                          list.Vertices() + item->firstVertex + item->vertexCount);
    builtIndices_.assign(list.Indices() + item->firstIndex,
                         list.Indices() + item->firstIndex + item->indexCount);
    builtDigest_ = DrawList::Digest(builtVertices_.data(), builtVertices_.size(), builtIndices_.data(),
                                    builtIndices_.size());
    item->digest = builtDigest_;
}

DrawItem* LineRenderer::Emit(DrawContext& context, SortKey key, const Matrix4x4& m, float ppu, Color start,
                             Color end, Texture* tex) {
    Scratch& s = FrameScratch();
    s.points.clear();
    s.distance.clear();
    for (int i = 0; i < count_; ++i) {
        Vector3 p = m.MultiplyPoint3x4(positions_[static_cast<size_t>(i)]);
        // A point that is not finite is dropped and its neighbours are joined directly; kept, it
        // would spread into every later distance.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        if (!s.points.empty()) {
            P2 last = s.points.back();
            float len = std::hypot(p.x - last.x, p.y - last.y);
            // Compares with the last point kept, so many tiny moves still add up to a new point.
            // Dropping near-duplicates also keeps the segment length used as a divisor below away
            // from zero.
            if (len < 1e-3f) continue;
            // Lengths are measured in pixels and scaled back: 50 pixels at 100 pixels per unit add
            // 0.5.
            s.distance.push_back(s.distance.back() + len / ppu);
        } else {
            s.distance.push_back(0);
        }
        s.points.push_back({p.x, p.y});
    }
    bool closed = loop && s.points.size() > 2;
    if (closed) {
        P2 a = s.points.back(), b = s.points.front();
        // A last point lying on the first would make a closing segment of no length, so it goes.
        // For A, B, A only two points remain and the line is drawn open.
        if (std::hypot(a.x - b.x, a.y - b.y) < 1e-3f) {
            s.points.pop_back();
            s.distance.pop_back();
        }
        closed = s.points.size() > 2;
    }
    const size_t n = s.points.size();
    if (n < 2) return nullptr;
    const std::vector<P2>& pts = s.points;
    const std::vector<float>& dist = s.distance;
    float total = dist.back();
    // The closing segment counts towards the length. A square of side 1 has total 4 and its
    // corners sit at 0, 0.25, 0.5 and 0.75 of the width and colour run.
    if (closed) total += std::hypot(pts.front().x - pts.back().x, pts.front().y - pts.back().y) / ppu;

    const size_t segments = closed ? n : n - 1;
    s.half.resize(n);
    s.color.resize(n);
    s.normal.resize(segments);
    float h0 = startWidth * ppu * 0.5f, h1 = endWidth * ppu * 0.5f;
    for (size_t k = 0; k < n; ++k) {
        float t = total > 0 ? dist[k] / total : 0;
        s.half[k] = h0 + (h1 - h0) * t;
        s.color[k] = Color::LerpUnclamped(start, end, t);
    }
    for (size_t k = 0; k < segments; ++k) {
        P2 a = pts[k], b = pts[(k + 1) % n];
        float len = std::hypot(b.x - a.x, b.y - a.y);
        // The unit direction turned a quarter: a segment running right, (1, 0), gets (0, 1), which
        // points down in target pixels.
        s.normal[k] = {-(b.y - a.y) / len, (b.x - a.x) / len};
    }

    Emitter e{context.list};
    e.total = total;
    e.tile = textureMode == LineTextureMode::Tile;
    if (tex) {
        const Sprite& sp = *sharedMaterial->mainTexture;
        e.textured = true;
        e.uScale = sharedMaterial->mainTextureScale.x;
        e.uOffset = sharedMaterial->mainTextureOffset.x;
        if (tex->width() > 0 && tex->height() > 0) {
            e.ru0 = sp.textureRect.x / tex->width();
            e.ru1 = (sp.textureRect.x + sp.textureRect.width) / tex->width();
            e.rv0 = sp.textureRect.y / tex->height();
            e.rv1 = (sp.textureRect.y + sp.textureRect.height) / tex->height();
        }
    }

    DrawItem& item = context.list.BeginItem(key, tex);
    for (size_t k = 0; k < segments; ++k) {
        size_t next = (k + 1) % n;
        // The closing segment ends at `total`, not at dist[0], which is 0 and would run the
        // texture backwards over the whole line.
        e.Segment(pts[k], pts[next], s.normal[k], s.half[k], s.half[next], s.color[k], s.color[next], dist[k],
                  k + 1 < n ? dist[k + 1] : total);
    }

    // Joins fill the gap on the outside of each turn: round, or bevelled with no corner vertices.
    const float maxStep = kPi / static_cast<float>((numCornerVertices > 0 ? numCornerVertices : 0) + 1);
    const float cosMaxStep = std::cos(maxStep);
    for (size_t k = closed ? 0 : 1; k < (closed ? n : n - 1); ++k) {
        P2 n0 = s.normal[(k + segments - 1) % segments], n1 = s.normal[k % segments];
        float cross = n0.x * n1.y - n0.y * n1.x, dot = n0.x * n1.x + n0.y * n1.y;
        // Going straight on leaves no gap. A full reversal also has a cross product of 0, but its
        // dot product is negative and it still gets a join.
        if (cross == 0 && dot > 0) continue;
        // A positive cross product turns towards the normal's side, so the gap opens on the
        // opposite one.
        float sign = cross > 0 ? -1.0f : 1.0f;
        int steps = 1;
        float angle = 0;
        if (numCornerVertices > 0 && dot < cosMaxStep) {
            angle = std::atan2(cross, dot);
            steps = static_cast<int>(std::ceil(std::fabs(angle) / maxStep));
        }
        e.Fan(pts[k], n0, sign, n1, sign, angle, steps, s.half[k], s.color[k], dist[k]);
    }

    if (!closed && numCapVertices > 0) {
        int steps = numCapVertices + 1;
        P2 a = s.normal[0], b = s.normal[segments - 1];
        // Both caps turn by plus half a circle. Starting from the normal's side sweeps behind the
        // first point, and starting from the other side sweeps ahead of the last.
        e.Fan(pts[0], a, 1, a, -1, kPi, steps, s.half[0], s.color[0], 0);
        e.Fan(pts[n - 1], b, -1, b, 1, kPi, steps, s.half[n - 1], s.color[n - 1], total);
    }
    return &item;
}

}  // namespace Engine
