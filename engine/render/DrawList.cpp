#include "engine/render/DrawList.h"

#include <algorithm>

namespace Engine {
namespace {
bool KeyLess(const DrawItem& a, const DrawItem& b) {
    if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
    if (a.key.order != b.key.order) return a.key.order < b.key.order;
    if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;
    return a.key.sequence < b.key.sequence;
}

template <typename T>
void EnsureSize(std::vector<T>& v, size_t needed) {
    if (v.size() < needed) v.resize(std::max(needed, v.size() * 2));
}
}  // namespace

void DrawList::Reset(int targetWidth, int targetHeight) {
    width_ = targetWidth;
    height_ = targetHeight;
    sequence_ = 0;
    passes_.clear();
    items_.clear();
    vertexCount_ = 0;
    indexCount_ = 0;
}

void DrawList::BeginPass(Rect viewport, bool clear, Color clearColor) {
    EndItem();
    DrawPass p;
    p.viewport = viewport;
    p.clearColor = clear;
    p.clear = clearColor;
    p.firstItem = static_cast<uint32_t>(items_.size());
    passes_.push_back(p);
}

DrawItem& DrawList::BeginItem(SortKey key, Texture* texture, BlendMode blend) {
    EndItem();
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
    return items_.back();
}

void DrawList::GrowStorage() {
    EnsureSize(vertices_, vertexCount_);
    EnsureSize(indices_, indexCount_);
}

void DrawList::EndItem() {
    if (items_.empty() || items_.back().indexCount > 0) return;
    const DrawItem& last = items_.back();
    vertexCount_ = last.firstVertex;
    indexCount_ = last.firstIndex;
    items_.pop_back();
    --passes_.back().itemCount;
}

void DrawList::Sort() {
    EndItem();
    for (const DrawPass& p : passes_)
        std::sort(items_.begin() + p.firstItem, items_.begin() + p.firstItem + p.itemCount, KeyLess);
}

void DrawList::ClipItemsFrom(size_t firstItem, Rect clip) {
    for (size_t i = firstItem; i < items_.size(); ++i) {
        DrawItem& item = items_[i];
        if (item.clipped) {
            float x0 = std::max(item.clip.xMin(), clip.xMin()), y0 = std::max(item.clip.yMin(), clip.yMin());
            float x1 = std::min(item.clip.xMax(), clip.xMax()), y1 = std::min(item.clip.yMax(), clip.yMax());
            item.clip = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
        } else {
            item.clipped = true;
            item.clip = clip;
        }
    }
}

}  // namespace Engine
