#pragma once
// Children in a grid of equal cells, row by row from the top left. The column count is fixed,
// the row count is fixed (columns follow), or as many columns fit as the width allows.
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing);
    void SetConstraint(Constraint constraint, int count = 1);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing{0, 0};
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 1;
};

} // namespace Engine
