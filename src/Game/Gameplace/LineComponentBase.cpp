/*
 * Lays a line's rectangle between two points; SetWidth and SetPoints each write one axis of its
 * size, so either may be called first.
 */
#include "Game/Gameplace/LineComponentBase.h"

#include "Engine/Core/Object.h"
#include "Engine/Render/ShapeSprites.h"

#include <cmath>
#include <numbers>

namespace Halvane::Quillory {

using Engine::Vector2;

void LineComponentBase::SetColor(Engine::Color color) {
    for (auto& image : _images)
        if (image)
            image->color = color;
}

void LineComponentBase::SetWidth(float width) {
    m_width = width;
    if (_rect)
        _rect->sizeDelta.x = width;
    for (auto& image : _images) {
        if (!image)
            continue;
        image->SetSprite(Engine::ShapeSprites::RoundedRect(width / 2));
        image->SetType(Engine::Image::Type::Sliced);
        // A child image is stretched along the line, so the extra width reaches half past each
        // end; an image on the rectangle itself must keep the rectangle's size.
        if (image->GetObject() != _rect->GetObject())
            image->Transform().sizeDelta = {0, width};
    }
}

void LineComponentBase::SetPoints(Vector2 first, Vector2 second) {
    Engine::RectTransform* rect = _rect.Get();
    if (!rect)
        return;
    const Vector2 delta = second - first;
    const float distance = delta.Length();
    const Vector2 dir = distance > 0.00001f ? delta / distance : Vector2{};
    // sizeDelta is in the rectangle's own units, so the length is measured there, not between the
    // screen points.
    const Engine::Affine2D toLocal = rect->WorldToLocal();
    const float length = Vector2::Distance(toLocal.Apply(first), toLocal.Apply(second));

    rect->SetPosition((first + second) / 2);
    // The turn that takes (0, -1) onto dir; none for two equal points.
    const float worldAngle =
        dir == Vector2{} ? 0 : std::atan2(dir.x, -dir.y) * 180 / std::numbers::pi_v<float>;
    // For dir (1, 0) the angle is 90; under a parent turned by 30 the local rotation is 60.
    const Engine::RectTransform* parent = rect->ParentTransform();
    rect->localRotation = worldAngle - (parent ? parent->WorldRotation() : 0);
    rect->sizeDelta.y = length;
}

} // namespace Halvane::Quillory
