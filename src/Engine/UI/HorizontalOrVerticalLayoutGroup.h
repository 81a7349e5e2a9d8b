#pragma once
// Children in one row (horizontal) or one column (vertical). Along the group's axis children
// take sizes between their minimum and preferred sizes as space allows, and share any surplus
// by their flexible sizes; across it each child gets the inner size clamped to what it accepts.
// Without childControl a child keeps its own size and is only moved.
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing);
    // Whether the group sets its children's widths / heights (else it only positions them).
    void SetChildControl(bool width, bool height);
    // Whether children take surplus space even without a flexible size of their own.
    void SetChildForceExpand(bool width, bool height);

    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                    float& flexible) const;

    bool m_vertical;
    float m_spacing = 0;
    bool m_childControl[2] = {true, true};
    bool m_childForceExpand[2] = {true, true};
};

} // namespace Engine
