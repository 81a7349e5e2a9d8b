/*
 * Measures and places children in a single row or column, with one code path for both axes.
 * CalcAlongAxis sums or maximises what ChildSizes reports and stores the totals through
 * SetLayoutInputForAxis. SetChildrenAlongAxis reads those totals back to divide the real size, so
 * the input pass of an axis must run before its set pass. The setters only store a value and mark
 * the layout dirty.
 */
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/LayoutUtility.h"

#include <algorithm>

namespace Engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    m_spacing = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControl(bool width, bool height) {
    m_childControl[0] = width;
    m_childControl[1] = height;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
    m_childForceExpand[0] = width;
    m_childForceExpand[1] = height;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min,
                                                 float& preferred, float& flexible) const {
    // An uncontrolled child is rigid: its current sizeDelta serves as both minimum and preferred
    // size.
    if (!m_childControl[axis]) {
        min = preferred = axis == 0 ? child.sizeDelta.x : child.sizeDelta.y;
        flexible = 0;
    } else {
        min = LayoutUtility::MinSize(child, axis);
        preferred = LayoutUtility::PreferredSize(child, axis);
        flexible = LayoutUtility::FlexibleSize(child, axis);
    }
    // Raises flexible to at least 1 and keeps larger values, so a child with 3 still gets three
    // times the share of one with 0.
    if (m_childForceExpand[axis])
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the axis is not the one children are lined up on: axis 0 of a column, axis 1 of a
    // row.
    bool across = m_vertical != (axis == 1);
    for (RectTransform* child : RectChildren()) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (across) {
            // Across the line children overlap in extent, so the neediest child decides and
            // spacing plays no part.
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_spacing;
            totalPreferred += preferred + m_spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, so the last one is taken off. Padding 20, spacing 10
    // and children of 100 and 50 give 180.
    if (!across && !RectChildren().empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    float size = axis == 0 ? RectSize().x : RectSize().y;
    float alignment = AlignmentOnAxis(axis);
    bool across = m_vertical != (axis == 1);
    float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    auto own = [axis](const RectTransform& c) { return axis == 0 ? c.sizeDelta.x : c.sizeDelta.y; };
    if (across) {
        float inner = size - padding;
        for (RectTransform* child : RectChildren()) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, min, preferred, flexible);
            // With size 200 and padding 20, a child with minimum 50 and preferred 100 gets 100, or
            // 180 if flexible. The inner max keeps the upper bound from falling below the lower,
            // which std::clamp requires.
            float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
            float start = StartOffset(axis, required);
            if (m_childControl[axis])
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis, start + (required - own(*child)) * alignment);
        }
        return;
    }
    float pos = axis == 0 ? Padding().left : Padding().top;
    float flexibleMultiplier = 0;
    float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0) {
        // Nobody can absorb the surplus, so the whole block is aligned instead. Padding is taken
        // off because StartOffset is given the content size alone, as in the branch above.
        if (TotalFlexibleSize(axis) == 0)
            pos = StartOffset(axis, TotalPreferredSize(axis) - padding);
        else
            flexibleMultiplier = surplus / TotalFlexibleSize(axis);
    }
    // Share of the way from minimum to preferred: size 300 between totals 200 and 400 gives 0.5.
    // Equal totals would divide by zero and keep 0; below the minimum total it clamps to 0 and
    // children overflow.
    float minToPreferred = 0;
    if (TotalMinSize(axis) != TotalPreferredSize(axis))
        minToPreferred = std::clamp((size - TotalMinSize(axis)) /
                                        (TotalPreferredSize(axis) - TotalMinSize(axis)),
                                    0.0f, 1.0f);
    for (RectTransform* child : RectChildren()) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        float childSize = min + (preferred - min) * minToPreferred + flexible * flexibleMultiplier;
        // An uncontrolled child is only shifted within its slot, yet pos still advances by the
        // full slot.
        if (m_childControl[axis])
            SetChildAlongAxis(*child, axis, pos, childSize);
        else
            SetChildAlongAxis(*child, axis, pos + (childSize - own(*child)) * alignment);
        pos += childSize + m_spacing;
    }
}

} // namespace Engine
