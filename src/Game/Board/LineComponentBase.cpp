/*
 * Lays a line between two points, sizes and colours it, and keeps a small mark at its far end.
 * SetPoints writes the rectangle's place, turn and length while SetWidth writes its width, so the
 * two can be called in either order. ShowMark decides from the option and the word's index whether
 * the mark is seen, and runs again when either changes. LateUpdate then cancels the line's turn
 * for the mark.
 */
#include "Game/Board/LineComponentBase.h"

#include "Engine/Core/Object.h"
#include "Engine/Render/ShapeSprites.h"
#include "Game/Accessibility/AccessibilityOptions.h"
#include "Game/Board/WordMark.h"

#include <cmath>
#include <numbers>

namespace Halvane::Quillory {

using Engine::Vector2;

namespace {
// The mark's size, and how far past the line's end its middle lies, in widths of the line.
constexpr float k_markSize = 0.46f;
// With a width of 100 the mark is 46 square and its middle lies 56 past the end of the rectangle.
constexpr float k_markOffset = 0.56f;
} // namespace

void LineComponentBase::Awake() {
    Listen(AccessibilityOptions::Changed(), [this] { ShowMark(); });
    ShowMark();
}

void LineComponentBase::SetWordIndex(int index) {
    m_wordIndex = index;
    ShowMark();
}

void LineComponentBase::ShowMark() {
    Engine::Image* mark = m_parts.endMark.Get();
    if (!mark)
        return;
    // An index of -1 gives no picture either, so a line without a word hides its mark even while
    // marks are shown.
    auto picture = WordMark::Shown() ? WordMark::Picture(m_wordIndex) : nullptr;
    mark->GetObject()->SetActive(picture != nullptr);
    if (picture)
        mark->SetSprite(std::move(picture));
}

void LineComponentBase::LateUpdate() {
    if (Engine::Image* mark = m_parts.endMark.Get(); mark && mark->GetObject()->ActiveSelf()) {
        Engine::RectTransform& t = mark->Transform();
        const Engine::RectTransform* parent = t.ParentTransform();
        // The mark inherits the line's turn, so its own rotation has to be the exact opposite.
        // Done late in the frame, it picks up a turn that SetPoints made earlier in the same
        // frame.
        t.localRotation = -(parent ? parent->WorldRotation() : 0);
    }
}

void LineComponentBase::SetColor(Engine::Color color) {
    m_color = color;
    for (auto& image : m_parts.images)
        if (image)
            image->color = color;
}

void LineComponentBase::SetWidth(float width) {
    m_width = width;
    if (m_parts.rect)
        m_parts.rect->sizeDelta.x = width;
    for (auto& image : m_parts.images) {
        if (!image)
            continue;
        image->SetSprite(Engine::ShapeSprites::RoundedRect(width / 2));
        image->SetType(Engine::Image::Type::Sliced);
        // An image on the rectangle's own object shares its sizeDelta, which holds the line's
        // width and length, and must not be overwritten. On a stretched child, {0, width} adds one
        // width to the length: half of it past each end when centred.
        if (image->GetObject() != m_parts.rect->GetObject())
            image->Transform().sizeDelta = {0, width};
    }
    if (Engine::Image* mark = m_parts.endMark.Get()) {
        // At the end of the line (the bottom of its rectangle), just past the cap.
        Engine::RectTransform& t = mark->Transform();
        t.anchorMin = t.anchorMax = {0.5f, 0};
        t.pivot = {0.5f, 0.5f};
        t.anchoredPosition = {0, -width * k_markOffset};
        t.sizeDelta = {width * k_markSize, width * k_markSize};
    }
}

void LineComponentBase::SetPoints(Vector2 first, Vector2 second) {
    Engine::RectTransform* rect = m_parts.rect.Get();
    if (!rect)
        return;
    const Vector2 delta = second - first;
    const float distance = delta.Length();
    // Points closer than this have no usable direction. The zero vector stands for that and avoids
    // a division by almost nothing.
    const Vector2 dir = distance > 0.00001f ? delta / distance : Vector2{};
    const Engine::Affine2D toLocal = rect->WorldToLocal();
    // The points are in world space but sizeDelta is in local units, so the length is measured
    // after conversion; a scaled canvas would otherwise make the line too long or too short.
    const float length = Vector2::Distance(toLocal.Apply(first), toLocal.Apply(second));

    rect->SetPosition((first + second) / 2);
    // The turn that takes (0, -1) onto dir; none for two equal points.
    const float worldAngle =
        dir == Vector2{} ? 0 : std::atan2(dir.x, -dir.y) * 180 / std::numbers::pi_v<float>;
    const Engine::RectTransform* parent = rect->ParentTransform();
    rect->localRotation = worldAngle - (parent ? parent->WorldRotation() : 0);
    rect->sizeDelta.y = length;
}

} // namespace Halvane::Quillory
