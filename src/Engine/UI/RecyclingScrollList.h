#pragma once
// A vertical scroll list that keeps live cells only for the rows in view, one or more columns to
// a row. Cells come from the item source (GetObject) and go back to it when they leave the
// view (ReturnObject); the data source fills a cell for its index (ProvideData). The list
// sits beside a ScrollView and sizes its content to all totalCount items, so dragging, inertia
// and elastic edges come from the scroll view.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/LayoutGroup.h"

#include <map>

namespace Engine {

class Object;
class RectTransform;
class ScrollView;

class IRecyclingItemSource {
public:
    virtual ~IRecyclingItemSource() = default;
    // A cell for this index, active; the list parents it under its content.
    virtual Object* GetObject(int index) = 0;
    // A cell the list no longer shows.
    virtual void ReturnObject(RectTransform& trans) = 0;
};

class IRecyclingDataSource {
public:
    virtual ~IRecyclingDataSource() = default;
    virtual void ProvideData(RectTransform& transform, int idx) = 0;
};

class RecyclingScrollList : public Component {
public:
    Ref<ScrollView> scrollView; // none: the one on this object
    int columns = 1;
    Vector2 cellSize{0, 120}; // a width of 0 or less shares the row's width among the columns
    Vector2 spacing{0, 0};
    RectOffset padding;

    // A source that is a component is dropped when it is destroyed; any other must outlive
    // the list or be replaced first.
    void SetItemSource(IRecyclingItemSource* source);
    void SetDataSource(IRecyclingDataSource* source);
    int TotalCount() const { return m_totalCount; }
    void SetTotalCount(int count);
    // Returns every cell, scrolls so that the row of startIndex is at the top and fills the view.
    void RefillCells(int startIndex = 0);
    // Fills every live cell again from the data source.
    void RefreshCells();
    int LiveCellCount() const { return int(m_cells.size()); }
    // The live cell of an index, or none.
    RectTransform* CellAt(int index) const;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    ScrollView* View() const;
    IRecyclingItemSource* ItemSource() const;
    IRecyclingDataSource* DataSource() const;
    void SizeContent();
    void UpdateCells();
    void ReturnAll();
    Vector2 CellDimensions() const;
    int Rows() const;
    float ViewHeight() const;
    float MaxScroll() const; // how far the content scrolls before its last row shows

    IRecyclingItemSource* m_itemSource = nullptr;
    Ref<Component> m_itemSourceOwner;
    bool m_itemSourceIsComponent = false;
    IRecyclingDataSource* m_dataSource = nullptr;
    Ref<Component> m_dataSourceOwner;
    bool m_dataSourceIsComponent = false;
    int m_totalCount = 0;
    std::map<int, Ref<RectTransform>> m_cells;
};

} // namespace Engine
