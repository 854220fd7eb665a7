#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace Engine {

enum class LineTextureMode { Stretch, Tile };

// A polyline drawn with a width and colour running from start to end. Positions keep their
// capacity, so rewriting them every pointer event allocates nothing once reserved. The material's
// texture runs along the line, stretched once over its length or tiled once per world unit
// (times the material's texture scale).
class LineRenderer : public Renderer {
public:
    int positionCount() const { return count_; }
    void SetPositionCount(int count) {
        if (count < 0) count = 0;
        if (static_cast<size_t>(count) > positions_.size()) positions_.resize(static_cast<size_t>(count));
        count_ = count;
    }
    void Reserve(int capacity) {
        if (capacity > 0 && static_cast<size_t>(capacity) > positions_.size())
            positions_.resize(static_cast<size_t>(capacity));
    }
    void SetPosition(int index, Vector3 p) {
        if (index >= 0 && index < count_) positions_[static_cast<size_t>(index)] = p;
    }
    Vector3 GetPosition(int index) const {
        return (index >= 0 && index < count_) ? positions_[static_cast<size_t>(index)] : Vector3{};
    }
    // Copies up to the position count.
    void SetPositions(const Vector3* points, int count) {
        SetPositionCount(count);
        for (int i = 0; i < count; ++i) positions_[static_cast<size_t>(i)] = points[i];
    }
    const Vector3* Data() const { return positions_.data(); }

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;
    int numCornerVertices = 4;  // > 0: round joins
    int numCapVertices = 4;     // > 0: round caps
    LineTextureMode textureMode = LineTextureMode::Stretch;

    void BuildDrawItems(DrawContext& context) override;

private:
    // Adds the line's item to the frame's list; null when there is nothing to draw.
    DrawItem* Emit(DrawContext& context, SortKey key, const Matrix4x4& m, float ppu, Color start, Color end,
                   Texture* tex);

    std::vector<Vector3> positions_;
    int count_ = 0;
    // The triangles last built and everything they were built from: a line that did not change
    // (most lines of most frames) is copied into the frame's list, not worked out again.
    std::vector<float> shape_, builtShape_;
    std::vector<DrawVertex> builtVertices_;
    std::vector<uint32_t> builtIndices_;
    uint64_t builtDigest_ = 0;
};

}  // namespace Engine
