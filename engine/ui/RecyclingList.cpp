/*
 * Lays out rows of varying height from offsets computed up front and keeps views only for those
 * that overlap the viewport. ReloadData asks the source for the count and sizes, then sizes and
 * scrolls the content; LateUpdate watches the scroll offset and viewport height and calls Refresh
 * when either changes. Refresh hands views that left sight back to made_ first and then asks the
 * source for the missing rows, which can draw on that pool through GetCellView.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

void RecyclingList::SetSource(IRecyclingListSource* source, Behaviour* owner) {
    source_ = source;
    owner_ = owner;
}

GameObject* RecyclingList::GetCellView(const Template* cellTemplate) {
    // Entries whose view is gone are dropped first, so that the search below can use m.view.
    std::erase_if(made_, [](const Made& m) { return !m.view; });
    for (Made& m : made_) {
        if (m.free && m.origin == cellTemplate) {
            m.free = false;
            m.view->SetActive(true);
            return m.view.Get();
        }
    }
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    GameObject* view = cellTemplate ? Instantiate(cellTemplate, content) : nullptr;
    if (view) made_.push_back({view, cellTemplate, false});
    return view;
}

void RecyclingList::HandBack(GameObject* view) {
    for (Made& m : made_) {
        if (m.view.Get() == view) {
            m.free = true;
            view->SetActive(false);
            return;
        }
    }
}

float RecyclingList::ScrollOffset() const {
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    return content ? content->anchoredPosition().y : 0;
}

void RecyclingList::ReloadData(float scrollPositionFactor) {
    for (Cell& c : active_)
        if (GameObject* v = c.view.Get()) HandBack(v);
    active_.clear();
    offsets_.clear();
    sizes_.clear();
    // With the owner gone the count is 0, so source_ is not called and the list empties.
    const bool live = source_ && owner_;
    const int count = live ? std::max(0, source_->GetNumberOfCells(*this)) : 0;
    float total = 0;
    for (int i = 0; i < count; ++i) {
        const float size = std::max(0.0f, source_->GetCellViewSize(*this, i));
        offsets_.push_back(total);
        sizes_.push_back(size);
        // No gap follows the last row: sizes 50 and 30 with spacing 10 give offsets 0 and 60 and a
        // total of 90.
        total += size + (i + 1 < count ? spacing : 0);
    }
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    RectTransform* viewport = scroll ? scroll->viewport.Get() : nullptr;
    if (!content || !viewport) return;
    scroll->StopMovement();
    // The content hangs from the viewport's top; its anchored y is how far it is scrolled down.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, total});
    const float overflow = std::max(0.0f, total - viewport->rect().height);
    const float factor = std::clamp(scrollPositionFactor, 0.0f, 1.0f);
    // A total of 500 in a viewport of 300 overflows by 200, so a factor of 0.25 scrolls down by
    // 150.
    content->SetAnchoredPosition({0, (1 - factor) * overflow});
    shownOffset_ = -1;
    Refresh();
}

void RecyclingList::LateUpdate() {
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* viewport = scroll ? scroll->viewport.Get() : nullptr;
    if (!viewport) return;
    // The height is watched too, since a taller viewport uncovers rows without any scrolling.
    if (std::fabs(ScrollOffset() - shownOffset_) > 0.01f ||
        std::fabs(viewport->rect().height - shownHeight_) > 0.01f)
        Refresh();
}

void RecyclingList::Refresh() {
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* viewport = scroll ? scroll->viewport.Get() : nullptr;
    if (!viewport) return;
    const float top = ScrollOffset();
    const float height = viewport->rect().height;
    shownOffset_ = top;
    shownHeight_ = height;
    // Strict on both sides: a row from 60 to 90 is out of sight once top reaches 90.
    auto inSight = [&](int i) { return offsets_[i] + sizes_[i] > top && offsets_[i] < top + height; };

    std::vector<Cell> kept;
    for (Cell& c : active_) {
        GameObject* v = c.view.Get();
        if (!v) continue;
        // The index is checked first because inSight reads offsets_ and sizes_ unchecked.
        if (c.dataIndex < NumberOfCells() && inSight(c.dataIndex))
            kept.push_back(c);
        else
            HandBack(v);
    }
    active_ = std::move(kept);
    if (!source_ || !owner_) return;
    for (int i = 0; i < NumberOfCells(); ++i) {
        if (!inSight(i)) continue;
        if (std::any_of(active_.begin(), active_.end(), [i](const Cell& c) { return c.dataIndex == i; }))
            continue;
        GameObject* view = source_->GetCellView(*this, i);
        if (!view) continue;
        if (RectTransform* rect = dynamic_cast<RectTransform*>(view->transform())) {
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetPivot({0.5f, 0.5f});
            // The pivot is the row's centre and y grows upward, so a row at offset 60 with size 30
            // sits at -75.
            rect->SetAnchoredPosition({0, -(offsets_[i] + sizes_[i] * 0.5f)});
        }
        active_.push_back({i, view});
    }
    // New rows were appended after the kept ones, so after scrolling up they would stand out of
    // order in ActiveCells.
    std::sort(active_.begin(), active_.end(),
              [](const Cell& a, const Cell& b) { return a.dataIndex < b.dataIndex; });
}

}  // namespace Engine
