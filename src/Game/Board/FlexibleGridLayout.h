#pragma once
// Lays the board's cells out in a grid that fills its rectangle: cell sizes follow from the
// rectangle, the counts, the spacing and the padding. The cell size is read by the rest of the
// board (line widths, hint dots, the reach of a selection) once the layout has run.
//
// Child i (in sibling order) takes column i mod columns and row i div columns, so the cell of
// grid position (x, y) is child x × n + y.
#include "Engine/Math/Vector2.h"
#include "Engine/UI/LayoutGroup.h"

namespace Halvane::Quillory {

enum class GridType {
    FixedRowAndColumn = 0, // both counts as set
    FixedRow = 1,          // columns follow from the rows
    FixedColumn = 2,       // rows follow from the columns
};

class FlexibleGridLayout : public Engine::LayoutGroup {
public:
    int columns = 1;
    int rows = 1;
    Engine::Vector2 spacing{0, 0};
    GridType gridType = GridType::FixedRowAndColumn;

    float CellWidth() const { return m_cellWidth; }
    float CellHeight() const { return m_cellHeight; }

    // The whole layout happens here; the two set-layout steps have nothing left to do.
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

private:
    float m_cellWidth = 0;
    float m_cellHeight = 0;
};

} // namespace Halvane::Quillory
