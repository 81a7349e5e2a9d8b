/*
 * Holds what layout groups share: the list of children to arrange, the totals reported upwards,
 * the arithmetic that places a child, and the test for a stale layout. Setters only raise a flag;
 * the work waits until the layout system asks NeedsRebuild. A rebuild collects the children in the
 * horizontal step, lets derived groups place them, and ends with MarkClean, which stores the
 * signature later checks compare against.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/LayoutSystem.h"
#include "Engine/UI/LayoutUtility.h"

#include <bit>
#include <cstring>

namespace Engine {

namespace {
// Depends on the order of its inputs, so chaining it over the children also notices a reordering.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    return (h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2))) * 0xFF51AFD7ED558CCDull;
}
std::uint64_t Bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
} // namespace

void LayoutGroup::SetPadding(RectOffset padding) {
    m_padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    m_childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::OnEnable() {
    LayoutSystem::Register(this);
    LayoutSystem::MarkLayoutForRebuild(Transform());
}

void LayoutGroup::OnDisable() {
    LayoutSystem::Unregister(this);
    if (GetObject()->Parent())
        LayoutSystem::MarkLayoutForRebuild(GetObject()->Parent()->Transform());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list is refilled only here, so its raw pointers serve every later step until the next
    // horizontal one.
    m_rectChildren.clear();
    for (const auto& child : GetObject()->Children()) {
        if (!child->ActiveInHierarchy() || child->IsDestroyed())
            continue;
        if (!LayoutUtility::IgnoresLayout(child->Transform()))
            m_rectChildren.push_back(&child->Transform());
    }
}

Vector2 LayoutGroup::RectSize() const {
    return Transform().LocalRect().Size();
}

std::uint64_t LayoutGroup::Signature() const {
    Vector2 size = RectSize();
    std::uint64_t h = Mix(Bits(size.x), Bits(size.y));
    // Doubling the address frees the lowest bit for the active flag, so switching a child on or
    // off alters the hash as adding or removing one does.
    for (const auto& child : GetObject()->Children())
        h = Mix(h, std::uint64_t(reinterpret_cast<std::uintptr_t>(child.get())) * 2 +
                       (child->ActiveSelf() ? 1 : 0));
    return h;
}

bool LayoutGroup::NeedsRebuild() const {
    return m_dirty || Signature() != m_signature;
}

void LayoutGroup::MarkClean() {
    // The signature is taken after placement, since a parent group may have resized this one
    // during the same rebuild.
    m_dirty = false;
    m_signature = Signature();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    m_totalMin[axis] = totalMin;
    m_totalPreferred[axis] = totalPreferred;
    m_totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The enum runs row by row, three to a row: MiddleRight is 5, giving 5 % 3 = 2, so 1.0 across,
    // and 5 / 3 = 1, so 0.5 down.
    int a = int(m_childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + (axis == 0 ? m_padding.Horizontal() : m_padding.Vertical());
    float available = axis == 0 ? RectSize().x : RectSize().y;
    // With width 100, padding 10 on both sides and content 40, the surplus is 40; centred, the
    // content starts at 10 + 20 = 30. Content that is too large makes the surplus negative and,
    // unless aligned to the start, shifts towards or past the start edge.
    float surplus = available - required;
    return (axis == 0 ? m_padding.left : m_padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    if (axis == 0)
        child.sizeDelta.x = size;
    else
        child.sizeDelta.y = size;
    SetChildAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    // With both anchors on one point, sizeDelta is the child's size itself. For y, pos 10, height
    // 20 and pivot 0.5 give -10 - 10 = -20.
    child.anchorMin = child.anchorMax = {0, 1};
    if (axis == 0)
        child.anchoredPosition.x = pos + child.sizeDelta.x * child.pivot.x;
    else
        child.anchoredPosition.y = -pos - child.sizeDelta.y * (1 - child.pivot.y);
}

} // namespace Engine
