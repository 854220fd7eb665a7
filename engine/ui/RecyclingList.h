#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

class GameObject;
class RecyclingList;
class ScrollRect;
class Template;

// What a recycling list asks of the owner of its rows.
class IRecyclingListSource {
public:
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    // The view for the row: taken from the list (GetCellView) and loaded with the row.
    virtual GameObject* GetCellView(RecyclingList& list, int dataIndex) = 0;

protected:
    ~IRecyclingListSource() = default;
};

// A vertical list on a scroll view that keeps views only for the rows in sight: rows that scroll
// out hand their views back, to be loaded again with the rows that scroll in. The scroll view's
// content is laid out from its top, one row under the other, `spacing` apart.
class RecyclingList : public Behaviour {
public:
    Ref<ScrollRect> scrollRect;
    float spacing = 0;

    struct Cell {
        int dataIndex = 0;
        Ref<GameObject> view;
    };

    // `owner` is the behaviour that implements the source; the list asks nothing once it is gone.
    void SetSource(IRecyclingListSource* source, Behaviour* owner);
    // A view made from `cellTemplate`, reused when one was handed back, else a new one.
    GameObject* GetCellView(const Template* cellTemplate);
    // Forgets the views in sight and asks for the rows again; 1 shows the top, 0 the bottom.
    void ReloadData(float scrollPositionFactor = 1);
    // The rows in sight, top first.
    const std::vector<Cell>& ActiveCells() const { return active_; }
    int NumberOfCells() const { return static_cast<int>(offsets_.size()); }
    void LateUpdate() override;

private:
    struct Made {
        Ref<GameObject> view;
        const Template* origin = nullptr;
        bool free = false;
    };
    void Refresh();
    void HandBack(GameObject* view);
    float ScrollOffset() const;

    IRecyclingListSource* source_ = nullptr;
    Ref<Behaviour> owner_;
    std::vector<float> offsets_, sizes_;
    std::vector<Cell> active_;
    std::vector<Made> made_;
    float shownOffset_ = -1;
    float shownHeight_ = -1;
};

}  // namespace Engine
