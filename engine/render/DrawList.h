#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Color32.h"
#include "engine/base/Rect.h"

namespace Engine {

class Texture;

// One vertex in target pixels (origin at the top-left corner, y down), a colour that multiplies
// the texture, and texture coordinates in 0..1. The layout matches SDL_Vertex so a backend hands
// vertices over without copying.
struct DrawVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

enum class BlendMode : uint8_t { Alpha, Additive };

// Where an item sorts within its pass: sorting layer, then order in layer, then distance from the
// camera (farther first), then the order items were added in.
struct SortKey {
    int layer = 0;
    int order = 0;
    float depth = 0;
    uint32_t sequence = 0;
};

// A triangle mesh: a range of vertices and indices local to that range, one texture (null draws
// the vertex colours alone), a blend mode and an optional clip rectangle in target pixels.
struct DrawItem {
    SortKey key;
    Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    bool clipped = false;
    Rect clip;  // target pixels, top-left origin
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
    // Not zero: DrawList::Digest of the item's vertices and indices, given by a producer that
    // keeps its triangles between frames, so that they are not hashed again every frame.
    uint64_t digest = 0;
};

// A camera's share of the frame (or the screen-space overlay): a viewport in target pixels, an
// optional clear, and its items, sorted.
struct DrawPass {
    Rect viewport;  // target pixels, top-left origin
    bool clearColor = false;
    Color clear = Color::Black();
    uint32_t firstItem = 0, itemCount = 0;
};

// The frame's draw list: everything a backend needs to draw, as textured triangle meshes in
// target pixels. Producers (renderers, canvases) append items inside the current pass; backends
// only draw triangles, so new kinds of items need no backend change. Storage is kept between
// frames so steady frames allocate nothing.
class DrawList {
public:
    void Reset(int targetWidth, int targetHeight);
    int width() const { return width_; }
    int height() const { return height_; }

    void BeginPass(Rect viewport, bool clear, Color clearColor);

    // Starts an item in the current pass; vertices and indices added until the next BeginItem
    // belong to it. Indices are local to the item's first vertex.
    DrawItem& BeginItem(SortKey key, Texture* texture, BlendMode blend = BlendMode::Alpha);
    uint32_t AddVertex(float x, float y, Color32 c, float u = 0, float v = 0) {
        uint32_t local = Grow(1, 0);
        vertices_[vertexCount_ - 1] = DrawVertex{x, y, c.r, c.g, c.b, c.a, u, v};
        return local;
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        Grow(0, 3);
        uint32_t* out = indices_.data() + indexCount_ - 3;
        out[0] = a;
        out[1] = b;
        out[2] = c;
    }
    // Makes room in the current item for more vertices and indices and returns the local index of
    // the first new vertex; the caller fills them through Vertex() and Indices() (hot loops).
    uint32_t Grow(uint32_t vertices, uint32_t indices) {
        DrawItem& item = items_.back();
        uint32_t first = item.vertexCount;
        vertexCount_ += vertices;
        indexCount_ += indices;
        if (vertices_.size() < vertexCount_ || indices_.size() < indexCount_) GrowStorage();
        boundsKnown_ = false;
        item.vertexCount += vertices;
        item.indexCount += indices;
        return first;
    }
    DrawVertex& Vertex(uint32_t local) {
        boundsKnown_ = false;
        return vertices_[items_.back().firstVertex + local];
    }
    uint32_t* Indices(uint32_t fromLocal) { return indices_.data() + items_.back().firstIndex + fromLocal; }
    uint32_t ItemVertexCount() const { return items_.back().vertexCount; }
    uint32_t ItemIndexCount() const { return items_.back().indexCount; }
    // Drops an item that ended up with no triangles.
    void EndItem();
    // Clips the items from `firstItem` on to `clip` (target pixels), within any clip they have.
    void ClipItemsFrom(size_t firstItem, Rect clip);

    // Sorts each pass's items by key. The builder calls it once the frame is complete.
    void Sort();

    // A cheap digest of everything a backend would draw (target size, passes, items, their
    // textures' identity and version, vertices and indices): equal lists give equal hashes, so a
    // window can skip a frame that would repaint the same picture.
    uint64_t Hash() const;
    // The digest of one item as Hash() sees it (its pass aside), and the whole pixels its
    // triangles can touch: their bounding box, within its clip and the target. The boxes of a
    // finished list are worked out once, at the first asking.
    uint64_t ItemHash(uint32_t item) const;
    static uint64_t Digest(const DrawVertex* vertices, size_t vertexCount, const uint32_t* indices,
                           size_t indexCount);
    Rect ItemBounds(uint32_t item) const {
        if (!boundsKnown_) FindBounds();
        return bounds_[item];
    }

    const std::vector<DrawPass>& Passes() const { return passes_; }
    const std::vector<DrawItem>& Items() const { return items_; }
    const DrawVertex* Vertices() const { return vertices_.data(); }
    // For a backend that moves vertices to where it really draws them (item boxes follow).
    DrawVertex* MutableVertices() {
        boundsKnown_ = false;
        return vertices_.data();
    }
    const uint32_t* Indices() const { return indices_.data(); }
    size_t VertexCount() const { return vertexCount_; }
    size_t IndexCount() const { return indexCount_; }
    uint32_t NextSequence() { return sequence_++; }

private:
    void GrowStorage();
    void FindBounds() const;
    Rect BoundsOf(const DrawItem& item) const;

    int width_ = 0, height_ = 0;
    uint32_t sequence_ = 0;
    std::vector<DrawPass> passes_;
    std::vector<DrawItem> items_;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
    size_t vertexCount_ = 0, indexCount_ = 0;
    mutable std::vector<Rect> bounds_;
    mutable bool boundsKnown_ = false;
};

}  // namespace Engine
