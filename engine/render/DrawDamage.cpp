#include "engine/render/DrawDamage.h"

#include <algorithm>
#include <cstring>

#include "engine/render/DrawList.h"

namespace Engine {
namespace {
// Beyond this many cells the middle of the two lists is taken as changed whole.
constexpr size_t kMaxTable = 1 << 16;

Rect Union(const Rect& a, const Rect& b) {
    return Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()),
                            std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax()));
}
float Area(const Rect& r) {
    return r.width * r.height;
}
bool Empty(const Rect& r) {
    return r.width <= 0 || r.height <= 0;
}

uint64_t Mix(uint64_t h, uint64_t w) {
    h ^= w * 0x9E3779B97F4A7C15ull;
    return ((h << 31) | (h >> 33)) * 0xC2B2AE3D27D4EB4Full;
}
uint64_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}
}  // namespace

void DrawDamage::AddArea(Rect r, std::vector<Rect>& areas) const {
    if (Empty(r)) return;
    // Merged with whatever it overlaps, until the areas are apart again.
    for (size_t i = 0; i < areas.size();) {
        if (areas[i].Overlaps(r)) {
            r = Union(r, areas[i]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    areas.push_back(r);
    if (areas.size() <= static_cast<size_t>(kMaxAreas)) return;
    // Too many: the two whose union adds least become one (and may overlap others in turn).
    size_t bi = 0, bj = 1;
    float best = -1;
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j) {
            const float cost = Area(Union(areas[i], areas[j])) - Area(areas[i]) - Area(areas[j]);
            if (best < 0 || cost < best) best = cost, bi = i, bj = j;
        }
    Rect merged = Union(areas[bi], areas[bj]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bj));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bi));
    AddArea(merged, areas);
}

bool DrawDamage::Compare(const DrawList& list, std::vector<Rect>& areas) {
    areas.clear();
    uint64_t passes = 0x51ED2701u;
    now_.clear();
    for (size_t p = 0; p < list.Passes().size(); ++p) {
        const DrawPass& pass = list.Passes()[p];
        passes = Mix(passes, Bits(pass.viewport.x) << 32 | Bits(pass.viewport.y));
        passes = Mix(passes, Bits(pass.viewport.width) << 32 | Bits(pass.viewport.height));
        passes = Mix(passes, pass.clearColor);
        if (pass.clearColor) {
            passes = Mix(passes, Bits(pass.clear.r) << 32 | Bits(pass.clear.g));
            passes = Mix(passes, Bits(pass.clear.b) << 32 | Bits(pass.clear.a));
        }
        for (uint32_t i = pass.firstItem; i < pass.firstItem + pass.itemCount; ++i)
            now_.push_back({Mix(list.ItemHash(i), p), list.ItemBounds(i)});
    }
    const bool comparable = valid_ && list.width() == width_ && list.height() == height_ && passes == passes_;
    valid_ = true;
    width_ = list.width();
    height_ = list.height();
    passes_ = passes;
    last_.swap(now_);
    if (!comparable) return false;
    const std::vector<Entry>& was = now_;  // swapped: the list before
    const std::vector<Entry>& is = last_;

    size_t head = 0;
    while (head < was.size() && head < is.size() && was[head].hash == is[head].hash) ++head;
    size_t tail = 0;
    while (tail < was.size() - head && tail < is.size() - head &&
           was[was.size() - 1 - tail].hash == is[is.size() - 1 - tail].hash)
        ++tail;
    const size_t n = was.size() - head - tail, m = is.size() - head - tail;
    auto oldAt = [&](size_t i) -> const Entry& { return was[head + i]; };
    auto newAt = [&](size_t j) -> const Entry& { return is[head + j]; };
    if (n > 0 && m > 0 && (n + 1) * (m + 1) <= kMaxTable) {
        // The longest run of shared items in order: table_(i, j) for the suffixes from i and j.
        const size_t w = m + 1;
        table_.assign((n + 1) * w, 0);
        for (size_t i = n; i-- > 0;)
            for (size_t j = m; j-- > 0;)
                table_[i * w + j] = oldAt(i).hash == newAt(j).hash
                                        ? static_cast<uint16_t>(table_[(i + 1) * w + j + 1] + 1)
                                        : std::max(table_[(i + 1) * w + j], table_[i * w + j + 1]);
        size_t i = 0, j = 0;
        while (i < n && j < m) {
            if (oldAt(i).hash == newAt(j).hash) {
                ++i, ++j;
            } else if (table_[(i + 1) * w + j] >= table_[i * w + j + 1]) {
                AddArea(oldAt(i++).bounds, areas);
            } else {
                AddArea(newAt(j++).bounds, areas);
            }
        }
        for (; i < n; ++i) AddArea(oldAt(i).bounds, areas);
        for (; j < m; ++j) AddArea(newAt(j).bounds, areas);
    } else {
        for (size_t i = 0; i < n; ++i) AddArea(oldAt(i).bounds, areas);
        for (size_t j = 0; j < m; ++j) AddArea(newAt(j).bounds, areas);
    }
    float covered = 0;
    for (const Rect& r : areas) covered += Area(r);
    if (covered > 0.6f * static_cast<float>(width_) * static_cast<float>(height_)) {
        areas.clear();
        return false;
    }
    return true;
}

}  // namespace Engine
