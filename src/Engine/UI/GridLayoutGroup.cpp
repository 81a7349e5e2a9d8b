/*
 * Lays children out in equal cells, row by row. The calculate methods report the size the grid
 * wants, and the set methods then size and place the children. A fixed column or row count decides
 * the grid's shape; otherwise it follows from how many cells fit the rectangle, so the width must
 * be settled before the vertical methods run.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include "Engine/Core/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {

namespace {
// Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}
// How many cells of this size fit along a length.
int CellsThatFit(float length, float padding, float cell, float spacing) {
    if (cell + spacing <= 0)
        return INT_MAX;
    // A row of n cells has n - 1 gaps, so one spacing is added to the length. With length 340,
    // padding 20, cell 100 and spacing 10 this is 330 / 110 = 3. The 0.001 keeps float rounding
    // from turning an exact fit into 2.
    float fit = std::floor((length - padding + spacing + 0.001f) / (cell + spacing));
    // At least one cell is given, even where none fits. The upper limit keeps the conversion in
    // int range and leaves room for the sum in CeilDiv.
    return fit >= 1 ? int(std::min(fit, float(INT_MAX / 2))) : 1;
}
} // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
    m_cellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    m_spacing = spacing;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    m_constraint = constraint;
    // A count of at least 1 keeps it usable as a divisor and as a number of columns or rows.
    m_constraintCount = std::max(count, 1);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = int(RectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_constraintCount;
    } else if (m_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, m_constraintCount);
    } else {
        // Prefers a nearly square grid: 10 children ask for 4 columns, while the minimum stays at
        // 1.
        preferredColumns = std::max(1, int(std::ceil(std::sqrt(float(count)))));
    }
    float pad = Padding().Horizontal();
    // The last column has no gap after it, so one spacing is taken off: 3 columns of 100 with
    // spacing 10 and padding 20 need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (m_cellSize.x + m_spacing.x) * minColumns - m_spacing.x,
                          pad + (m_cellSize.x + m_spacing.x) * preferredColumns - m_spacing.x, -1,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = int(RectChildren().size());
    int rows = 1;
    if (m_constraint == Constraint::FixedColumnCount)
        rows = CeilDiv(count, m_constraintCount);
    else if (m_constraint == Constraint::FixedRowCount)
        rows = m_constraintCount;
    else
        rows = CeilDiv(
            count, CellsThatFit(RectSize().x, Padding().Horizontal(), m_cellSize.x, m_spacing.x));
    float height = Padding().Vertical() + (m_cellSize.y + m_spacing.y) * rows - m_spacing.y;
    // The number of rows is already settled, so minimum and preferred height are the same.
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : RectChildren()) {
        // Anchors both corners at the parent's top left, which makes sizeDelta the child's full
        // size. Positions for both axes wait for SetLayoutVertical.
        child->anchorMin = child->anchorMax = {0, 1};
        child->sizeDelta = m_cellSize;
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    int count = int(RectChildren().size());
    // With no children the clamps below would have an upper bound under their lower one, which
    // std::clamp does not allow.
    if (count == 0)
        return;
    int columns = 1, rows = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        columns = m_constraintCount;
        rows = CeilDiv(count, columns);
    } else if (m_constraint == Constraint::FixedRowCount) {
        rows = m_constraintCount;
        columns = CeilDiv(count, rows);
    } else {
        Vector2 size = RectSize();
        columns = CellsThatFit(size.x, Padding().Horizontal(), m_cellSize.x, m_spacing.x);
        rows = CellsThatFit(size.y, Padding().Vertical(), m_cellSize.y, m_spacing.y);
    }
    // Only columns that hold a child count for alignment: 2 children where 5 columns fit are
    // aligned as a block 2 wide.
    int usedColumns = std::clamp(columns, 1, count);
    // With 3 fixed rows, 4 children make 2 columns and so fill only 2 rows. This count serves the
    // alignment alone; the loop below does not stop at it.
    int usedRows = std::clamp(rows, 1, CeilDiv(count, usedColumns));
    float requiredX = usedColumns * m_cellSize.x + (usedColumns - 1) * m_spacing.x;
    float requiredY = usedRows * m_cellSize.y + (usedRows - 1) * m_spacing.y;
    float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 4 lands in column 1 of row 1, both counted from zero.
        int column = i % usedColumns, row = i / usedColumns;
        RectTransform& child = *RectChildren()[i];
        SetChildAlongAxis(child, 0, startX + (m_cellSize.x + m_spacing.x) * column, m_cellSize.x);
        SetChildAlongAxis(child, 1, startY + (m_cellSize.y + m_spacing.y) * row, m_cellSize.y);
    }
}

} // namespace Engine
