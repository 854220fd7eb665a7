/*
 * Collects a frame's draw items, grouped in passes, with their vertices and indices in two shared
 * arrays. Reset starts a frame, BeginPass and BeginItem add to it, and Sort puts each pass in
 * drawing order. An item left without indices is dropped by EndItem when the next item or pass
 * begins or when Sort runs. The hashes and boxes let two frames be compared; the boxes are cached,
 * and boundsKnown_ is cleared when passes, items, order or clips change.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Texture.h"

namespace Engine {
namespace {
bool KeyLess(const DrawItem& a, const DrawItem& b) {
    if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
    if (a.key.order != b.key.order) return a.key.order < b.key.order;
    // The other fields sort upwards, but a greater depth comes first, so far items are drawn
    // before near ones.
    if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;
    // std::sort doesn't keep the order of equal items; the sequence number settles it, so a frame
    // doesn't flicker between two orders.
    return a.key.sequence < b.key.sequence;
}

// Word-at-a-time multiply-rotate mixing: a few hundred kilobytes of vertices hash in tens of
// microseconds, far below what drawing them costs.
class Hasher {
public:
    void Word(uint64_t w) {
        h_ ^= w * 0x9E3779B97F4A7C15ull;
        h_ = ((h_ << 31) | (h_ >> 33)) * 0xC2B2AE3D27D4EB4Full;
    }
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (; size >= 8; p += 8, size -= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            Word(w);
        }
        // Starting from the count keeps runs of zeros apart: one zero byte gives 256, two give
        // 131072. At most 7 bytes follow, so nothing is shifted out.
        uint64_t tail = size;
        for (size_t i = 0; i < size; ++i) tail = (tail << 8) | p[i];
        Word(tail);
    }
    void Float(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        Word(bits);
    }
    void Area(const Rect& r) { Float(r.x), Float(r.y), Float(r.width), Float(r.height); }
    uint64_t Done() const { return h_ ^ (h_ >> 29); }

private:
    uint64_t h_ = 0x243F6A8885A308D3ull;
};

template <typename T>
void EnsureSize(std::vector<T>& v, size_t needed) {
    // Grows to at least double, so adding items one at a time seldom reallocates: 100 elements
    // with 101 needed become 200.
    if (v.size() < needed) v.resize(std::max(needed, v.size() * 2));
}
}  // namespace

void DrawList::Reset(int targetWidth, int targetHeight) {
    boundsKnown_ = false;
    width_ = targetWidth;
    height_ = targetHeight;
    sequence_ = 0;
    passes_.clear();
    items_.clear();
    // Only the counts go back to zero; the arrays keep their size, and the next frame writes over
    // the old contents.
    vertexCount_ = 0;
    indexCount_ = 0;
}

void DrawList::BeginPass(Rect viewport, bool clear, Color clearColor) {
    boundsKnown_ = false;
    // Has to come before the new pass is added: dropping an empty item lowers the count of the
    // last pass, and firstItem must be read after the drop.
    EndItem();
    DrawPass p;
    p.viewport = viewport;
    p.clearColor = clear;
    p.clear = clearColor;
    p.firstItem = static_cast<uint32_t>(items_.size());
    passes_.push_back(p);
}

DrawItem& DrawList::BeginItem(SortKey key, Texture* texture, BlendMode blend) {
    boundsKnown_ = false;
    EndItem();
    // An item begun before any pass gets one over the whole target that clears nothing.
    if (passes_.empty())
        BeginPass(Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)), false, {});
    DrawItem item;
    item.key = key;
    item.texture = texture;
    item.blend = blend;
    item.firstVertex = static_cast<uint32_t>(vertexCount_);
    item.firstIndex = static_cast<uint32_t>(indexCount_);
    items_.push_back(item);
    ++passes_.back().itemCount;
    // The reference holds only until the next item is added, which may move the array.
    return items_.back();
}

// Makes room for the counts as they stand, so they must be raised first. Growing can move the
// arrays, so pointers into them have to be taken again.
void DrawList::GrowStorage() {
    EnsureSize(vertices_, vertexCount_);
    EnsureSize(indices_, indexCount_);
}

void DrawList::EndItem() {
    boundsKnown_ = false;
    // Vertices without indices draw nothing, so their space is given back along with the item.
    if (items_.empty() || items_.back().indexCount > 0) return;
    const DrawItem& last = items_.back();
    vertexCount_ = last.firstVertex;
    indexCount_ = last.firstIndex;
    items_.pop_back();
    --passes_.back().itemCount;
}

uint64_t DrawList::Hash() const {
    Hasher h;
    // The inner casts keep a negative width or height from spreading its sign bits over the other
    // half.
    h.Word(static_cast<uint64_t>(static_cast<uint32_t>(width_)) << 32 | static_cast<uint32_t>(height_));
    for (const DrawPass& p : passes_) {
        h.Area(p.viewport);
        h.Word(p.clearColor);
        if (p.clearColor) h.Float(p.clear.r), h.Float(p.clear.g), h.Float(p.clear.b), h.Float(p.clear.a);
        h.Word(p.itemCount);
        for (uint32_t i = p.firstItem; i < p.firstItem + p.itemCount; ++i) h.Word(ItemHash(i));
    }
    return h.Done();
}

uint64_t DrawList::ItemHash(uint32_t i) const {
    Hasher h;
    const DrawItem& item = items_[i];
    h.Word(item.texture ? item.texture->id() : 0);
    // A new texture version changes the hash even when the id and the vertices stay the same.
    h.Word(item.texture ? item.texture->version() : 0);
    h.Word(static_cast<uint64_t>(item.blend) << 1 | (item.clipped ? 1 : 0));
    if (item.clipped) h.Area(item.clip);
    // A digest already set on the item saves hashing its mesh, but a later change to the vertices
    // then shows only if the digest changes too.
    h.Word(item.digest ? item.digest
                       : Digest(vertices_.data() + item.firstVertex, item.vertexCount,
                                indices_.data() + item.firstIndex, item.indexCount));
    return h.Done();
}

uint64_t DrawList::Digest(const DrawVertex* vertices, size_t vertexCount, const uint32_t* indices,
                          size_t indexCount) {
    Hasher h;
    h.Word(static_cast<uint64_t>(vertexCount) << 32 | indexCount);
    h.Bytes(vertices, vertexCount * sizeof(DrawVertex));
    h.Bytes(indices, indexCount * sizeof(uint32_t));
    // Never zero, which stands for "no digest".
    return h.Done() | 1;
}

void DrawList::FindBounds() const {
    bounds_.resize(items_.size());
    // The boxes are stored by item index, so Sort makes them stale.
    for (size_t i = 0; i < items_.size(); ++i) bounds_[i] = BoundsOf(items_[i]);
    boundsKnown_ = true;
}

Rect DrawList::BoundsOf(const DrawItem& item) const {
    if (item.vertexCount == 0) return {};
    const DrawVertex* v = vertices_.data() + item.firstVertex;
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (uint32_t k = 1; k < item.vertexCount; ++k) {
        x0 = std::min(x0, v[k].x), x1 = std::max(x1, v[k].x);
        y0 = std::min(y0, v[k].y), y1 = std::max(y1, v[k].y);
    }
    // A vertex that is not a number can land anywhere: the item may touch the whole target.
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
        x0 = y0 = 0, x1 = static_cast<float>(width_), y1 = static_cast<float>(height_);
    // Whole pixels, and one more each side for the raster's rounding.
    x0 = std::floor(x0) - 1, y0 = std::floor(y0) - 1, x1 = std::ceil(x1) + 1, y1 = std::ceil(y1) + 1;
    // The clip is widened to whole pixels, then cuts the box: 9 to 22 with a clip of 12 to 30
    // leaves 12 to 22.
    if (item.clipped) {
        x0 = std::max(x0, std::floor(item.clip.xMin())), y0 = std::max(y0, std::floor(item.clip.yMin()));
        x1 = std::min(x1, std::ceil(item.clip.xMax())), y1 = std::min(y1, std::ceil(item.clip.yMax()));
    }
    x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
    x1 = std::min(x1, static_cast<float>(width_)), y1 = std::min(y1, static_cast<float>(height_));
    // An item wholly outside the target or its clip gets an empty box, which adds no area to
    // redraw.
    if (x1 <= x0 || y1 <= y0) return {};
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

void DrawList::Sort() {
    boundsKnown_ = false;
    EndItem();
    // Sorts inside each pass only, so firstItem and itemCount stay right. Vertices don't move, as
    // items refer to them by offset.
    for (const DrawPass& p : passes_)
        std::sort(items_.begin() + p.firstItem, items_.begin() + p.firstItem + p.itemCount, KeyLess);
}

void DrawList::ClipItemsFrom(size_t firstItem, Rect clip) {
    boundsKnown_ = false;
    // Covers the items from firstItem to the end of the list, so it is called after they have been
    // added. An existing clip is narrowed, never replaced, which makes nested clips work.
    for (size_t i = firstItem; i < items_.size(); ++i) {
        DrawItem& item = items_[i];
        if (item.clipped) {
            float x0 = std::max(item.clip.xMin(), clip.xMin()), y0 = std::max(item.clip.yMin(), clip.yMin());
            float x1 = std::min(item.clip.xMax(), clip.xMax()), y1 = std::min(item.clip.yMax(), clip.yMax());
            // Clips that don't meet give an empty rect instead of a negative size: 0 to 10 with 20
            // to 30 becomes 20 to 20.
            item.clip = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
        } else {
            item.clipped = true;
            item.clip = clip;
        }
    }
}

}  // namespace Engine
