/*
 * Settles the column and row counts first, since the cell sizes are divided by them, then sizes
 * the cells and places each child by its index.
 */
#include "Game/Board/FlexibleGridLayout.h"

#include "Engine/Core/RectTransform.h"

namespace Halvane::Quillory {

void FlexibleGridLayout::CalculateLayoutInputVertical() {
    const int count = int(RectChildren().size());
    if (columns <= 0)
        columns = 1;
    if (rows <= 0)
        rows = 1;
    // Rounds up, so that a part-filled line still counts: 10 children in 3 rows give (10 + 2) / 3
    // = 4 columns.
    if (gridType == GridType::FixedRow)
        columns = (count + rows - 1) / rows;
    else if (gridType == GridType::FixedColumn)
        rows = (count + columns - 1) / columns;
    // No children with FixedRow would leave no column to divide by.
    if (columns <= 0)
        columns = 1;

    const Engine::Vector2 size = RectSize();
    const Engine::RectOffset& margin = Padding();
    const float c = float(columns), r = float(rows);
    // A width of 400 with 4 columns, spacing 10 and no margins gives 100 - 2.5 * 3 = 92.5.
    m_cellWidth = size.x / c - spacing.x / c * (c - 1) - margin.left / c - margin.right / c;
    m_cellHeight = size.y / r - spacing.y / r * (r - 1) - margin.top / r - margin.bottom / r;

    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        Engine::RectTransform& child = *RectChildren()[i];
        SetChildAlongAxis(child, 0, (m_cellWidth + spacing.x) * column + margin.left, m_cellWidth);
        SetChildAlongAxis(child, 1, (m_cellHeight + spacing.y) * row + margin.top, m_cellHeight);
    }
}

} // namespace Halvane::Quillory
