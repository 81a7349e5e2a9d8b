/*
 * Shows a long list with only the cells that overlap the view. The content is sized for all rows,
 * so scrolling behaves as if every cell existed, while UpdateCells runs each frame, returns cells
 * that left the visible range to the item source and borrows new ones for the indices that entered
 * it. The cell map links an index to its live cell and is shared by all of these steps. The item
 * source supplies and takes back objects; the data source fills them.
 */
#include "Engine/UI/RecyclingScrollList.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void RecyclingScrollList::SetItemSource(IRecyclingItemSource* source) {
    // Must run before the source changes, so that the cells go back to the one that lent them.
    ReturnAll();
    m_itemSource = source;
    auto* component = dynamic_cast<Component*>(source);
    m_itemSourceOwner = component;
    // A source that is a component is followed through its owner handle and treated as absent once
    // that is empty. Other sources are used as they are, so the caller must keep them alive or set
    // null.
    m_itemSourceIsComponent = component != nullptr;
}

void RecyclingScrollList::SetDataSource(IRecyclingDataSource* source) {
    // Cells already shown keep their contents until RefreshCells or RefillCells.
    m_dataSource = source;
    auto* component = dynamic_cast<Component*>(source);
    m_dataSourceOwner = component;
    m_dataSourceIsComponent = component != nullptr;
}

IRecyclingItemSource* RecyclingScrollList::ItemSource() const {
    return m_itemSourceIsComponent && !m_itemSourceOwner ? nullptr : m_itemSource;
}

IRecyclingDataSource* RecyclingScrollList::DataSource() const {
    return m_dataSourceIsComponent && !m_dataSourceOwner ? nullptr : m_dataSource;
}

ScrollView* RecyclingScrollList::View() const {
    return scrollView ? scrollView.Get() : GetComponent<ScrollView>();
}

void RecyclingScrollList::SetTotalCount(int count) {
    m_totalCount = std::max(count, 0);
    // Cells past the new end go back at once.
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        if (it->first >= m_totalCount) {
            if (auto* source = ItemSource(); source && it->second)
                source->ReturnObject(*it->second);
            it = m_cells.erase(it);
        } else {
            ++it;
        }
    }
    SizeContent();
    // A shorter list may leave the view past its end: bring it back to the last row.
    if (ScrollView* view = View(); view && view->content)
        view->content->anchoredPosition.y =
            std::min(view->content->anchoredPosition.y, MaxScroll());
}

float RecyclingScrollList::ViewHeight() const {
    ScrollView* view = View();
    if (!view)
        return 0;
    return (view->viewport ? *view->viewport : view->Transform()).LocalRect().height;
}

float RecyclingScrollList::MaxScroll() const {
    ScrollView* view = View();
    if (!view || !view->content)
        return 0;
    return std::max(view->content->sizeDelta.y - ViewHeight(), 0.0f);
}

int RecyclingScrollList::Rows() const {
    // Rounds up so a partly filled row counts: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
    int c = std::max(columns, 1);
    return (m_totalCount + c - 1) / c;
}

Vector2 RecyclingScrollList::CellDimensions() const {
    Vector2 size = cellSize;
    if (size.x <= 0) {
        ScrollView* view = View();
        float width = 0;
        if (view && view->content)
            width = view->content->LocalRect().width;
        int c = std::max(columns, 1);
        // A width of zero or less shares out the content's width: 320 wide with padding 10 + 10,
        // spacing 20 and 2 columns gives (320 - 20 - 20) / 2 = 140.
        size.x = std::max((width - padding.Horizontal() - spacing.x * (c - 1)) / c, 0.0f);
    }
    return size;
}

void RecyclingScrollList::SizeContent() {
    ScrollView* view = View();
    if (!view || !view->content)
        return;
    RectTransform& content = *view->content;
    // Stretched across the top edge with the pivot there, the content takes its parent's width,
    // and its anchored y equals the distance scrolled down. UpdateCells and MaxScroll rely on
    // this.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta.x = 0;
    int rows = Rows();
    content.sizeDelta.y =
        padding.Vertical() + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
}

void RecyclingScrollList::ReturnAll() {
    // The map is emptied before the source is called, so nothing reached from ReturnObject finds a
    // cell that is being given back.
    auto cells = std::move(m_cells);
    m_cells.clear();
    if (auto* source = ItemSource())
        for (auto& [index, cell] : cells)
            if (cell)
                source->ReturnObject(*cell);
}

void RecyclingScrollList::RefillCells(int startIndex) {
    ReturnAll();
    SizeContent();
    ScrollView* view = View();
    if (view && view->content) {
        int c = std::max(columns, 1);
        // Index 7 in 3 columns lands on row 2. The index is clamped to the list first, and
        // MaxScroll then keeps the last rows from scrolling up past the view's end.
        int row = std::clamp(startIndex, 0, std::max(m_totalCount - 1, 0)) / c;
        view->StopMovement();
        view->content->anchoredPosition = {
            0, std::min(padding.top + row * (cellSize.y + spacing.y), MaxScroll())};
        // Row 0 would otherwise start below the top padding and hide it.
        if (row == 0)
            view->content->anchoredPosition.y = 0;
    }
    UpdateCells();
}

void RecyclingScrollList::RefreshCells() {
    IRecyclingDataSource* data = DataSource();
    if (!data)
        return;
    for (auto& [index, cell] : m_cells)
        if (cell)
            data->ProvideData(*cell, index);
}

RectTransform* RecyclingScrollList::CellAt(int index) const {
    auto it = m_cells.find(index);
    return it == m_cells.end() ? nullptr : it->second.Get();
}

void RecyclingScrollList::UpdateCells() {
    ScrollView* view = View();
    IRecyclingItemSource* items = ItemSource();
    if (!view || !view->content || !items)
        return;
    RectTransform& content = *view->content;
    float viewHeight = ViewHeight();
    float pitch = cellSize.y + spacing.y;
    int c = std::max(columns, 1);
    // This empty range stands when the pitch, count or position is unusable, and the loop below
    // then returns every cell. Converting a non-finite position to int would be undefined.
    int first = 0, last = -1;
    if (pitch > 0 && m_totalCount > 0 && std::isfinite(content.anchoredPosition.y)) {
        // With pitch 100, view height 250 and top 150, first is 1 and last is ceil(4.0) - 1 = 3:
        // rows 1 to 3 cover 100 to 400.
        float top = content.anchoredPosition.y - padding.top;
        first = std::max(int(std::floor(top / pitch)), 0);
        last = std::min(int(std::ceil((top + viewHeight) / pitch)) - 1, Rows() - 1);
    }
    int firstIndex = first * c, endIndex = std::min((last + 1) * c, m_totalCount);
    // Returning comes before borrowing, so the source can hand the same objects out again below.
    // An entry whose cell has been destroyed is dropped too and fetched anew if still visible.
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        if (!it->second || it->first < firstIndex || it->first >= endIndex) {
            if (it->second)
                items->ReturnObject(*it->second);
            it = m_cells.erase(it);
        } else {
            ++it;
        }
    }
    Vector2 size = CellDimensions();
    for (int index = firstIndex; index < endIndex; ++index) {
        if (m_cells.contains(index))
            continue;
        Object* cell = items->GetObject(index);
        if (!cell) {
            Log::Warning("recycling list: the item source gave no cell", this);
            // Cells placed so far stay, and the missing indices are tried again on the next call.
            return;
        }
        cell->SetParent(content.GetObject());
        cell->SetActive(true);
        RectTransform& t = cell->Transform();
        int row = index / c, column = index % c;
        t.anchorMin = t.anchorMax = {0, 1};
        t.localScale = {1, 1};
        t.sizeDelta = size;
        // Row 2 with pitch 100, top padding 10, height 90 and pivot 0.5 gives y = -210 - 45 =
        // -255.
        t.anchoredPosition = {padding.left + column * (size.x + spacing.x) + size.x * t.pivot.x,
                              -(padding.top + row * pitch) - size.y * (1 - t.pivot.y)};
        // Recorded before the data call, so CellAt already finds the cell from inside ProvideData.
        m_cells[index] = &t;
        if (auto* data = DataSource())
            data->ProvideData(t, index);
    }
}

void RecyclingScrollList::Start() {
    SizeContent();
}

void RecyclingScrollList::LateUpdate() {
    UpdateCells();
}

void RecyclingScrollList::OnDestroy() {
    // Unlike ReturnAll, this makes no call to the item source.
    m_cells.clear();
}

} // namespace Engine
