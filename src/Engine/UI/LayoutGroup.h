#pragma once
// Base of the layout groups: arranges the active children of its object (those not opting out
// through a LayoutElement) inside its rectangle less the padding.
//
// Derived groups follow the two-phase contract of ILayoutElement.h: the CalculateLayoutInput
// steps compute the totals this group asks of its own parent (override and call the base
// horizontal step first: it collects RectChildren); the SetLayout steps place the children
// with SetChildAlongAxis. Positions along y are measured down from the top edge.
#include "Engine/Core/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/ILayoutController.h"
#include "Engine/UI/ILayoutElement.h"

#include <cstdint>
#include <vector>

namespace Engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

// Where content sits inside a larger area, top row first.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& Padding() const { return m_padding; }
    void SetPadding(RectOffset padding);
    TextAnchor ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return m_totalMin[0]; }
    float PreferredWidth() const override { return m_totalPreferred[0]; }
    float FlexibleWidth() const override { return m_totalFlexible[0]; }
    float MinHeight() const override { return m_totalMin[1]; }
    float PreferredHeight() const override { return m_totalPreferred[1]; }
    float FlexibleHeight() const override { return m_totalFlexible[1]; }

    void SetDirty() { m_dirty = true; }
    // Dirty, or its size or its children changed since the last rebuild.
    bool NeedsRebuild() const;
    void MarkClean();

protected:
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<RectTransform*>& RectChildren() const { return m_rectChildren; }
    Vector2 RectSize() const;
    float TotalMinSize(int axis) const { return m_totalMin[axis]; }
    float TotalPreferredSize(int axis) const { return m_totalPreferred[axis]; }
    float TotalFlexibleSize(int axis) const { return m_totalFlexible[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // 0 for the start, 0.5 for the middle, 1 for the end of the axis (left / top first).
    float AlignmentOnAxis(int axis) const;
    // Where content of this size starts, padding and alignment included.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child to the top left and puts its edge at pos from the start of the axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

private:
    std::uint64_t Signature() const;

    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_rectChildren;
    float m_totalMin[2] = {0, 0};
    float m_totalPreferred[2] = {0, 0};
    float m_totalFlexible[2] = {0, 0};
    bool m_dirty = true;
    std::uint64_t m_signature = 0;
};

} // namespace Engine
