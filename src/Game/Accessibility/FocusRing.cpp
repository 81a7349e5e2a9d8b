/*
 * Places the focus ring anew each frame, after the frame's updates. LateUpdate asks the event
 * system which object has the focus, measures it in world space and converts the size to canvas
 * units. CornerRadius then reads the rounding from the widget's picture, and Round changes the two
 * outline sprites to match.
 */
#include "Game/Accessibility/FocusRing.h"

#include "Engine/Core/Object.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Render/ShapeSprites.h"
#include "Engine/UI/Selectable.h"

#include <algorithm>
#include <cmath>

namespace Halvane::Quillory {

using Engine::Vector2;

void FocusRing::LateUpdate() {
    Engine::RectTransform* ring = m_parts.ring.Get();
    if (!ring)
        return;
    auto* events = Engine::EventSystem::Current();
    Engine::Object* focused = events ? events->Keyboard().Focused() : nullptr;
    const bool shown = focused && events->Keyboard().RingShown();
    ring->GetObject()->SetActive(shown);
    if (!shown)
        return;
    const auto corners = focused->Transform().WorldCorners();
    // The smallest upright box round the four corners, so a turned or mirrored widget is enclosed
    // too while the ring itself stays unrotated.
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    // World sizes are screen pixels; the ring is sized in the canvas units of its parent.
    const Engine::RectTransform* parent = ring->ParentTransform();
    const float scale = parent ? parent->WorldScale().x : 1;
    // Written this way round to reject NaN as well as zero, either of which would spoil the
    // division below.
    if (!(scale > 0))
        return;
    const Vector2 size = (high - low) / scale;
    const float outset = gap + bandWidth;
    ring->SetPosition((low + high) / 2);
    ring->localRotation = 0;
    ring->localScale = {1, 1};
    // By default the outset is 6 + 8 = 14 on each side, so a 100 by 40 widget gets a 128 by 68
    // ring.
    ring->sizeDelta = {size.x + 2 * outset, size.y + 2 * outset};
    Round(CornerRadius(*focused, size) + outset);
}

// The result never exceeds half the shorter side, where the ends are already full half circles. A
// border of 30 with a margin of 2 and a multiplier of 2 gives 14.
float FocusRing::CornerRadius(const Engine::Object& widget, Vector2 size) const {
    const float half = std::min(size.x, size.y) / 2;
    const Engine::Image* image = nullptr;
    if (auto* selectable = widget.GetComponent<Engine::Selectable>())
        image = dynamic_cast<const Engine::Image*>(selectable->targetGraphic.Get());
    if (!image)
        image = widget.GetComponent<Engine::Image>();
    const Engine::Sprite* sprite = image ? image->GetSprite().get() : nullptr;
    // A rounded shape's slices reach from its edge (past its margin) to the end of its corner.
    if (sprite && image->GetType() == Engine::Image::Type::Sliced && !sprite->border.IsEmpty() &&
        image->PixelsPerUnitMultiplier() > 0)
        return std::min((sprite->border.left - sprite->margin) / image->PixelsPerUnitMultiplier(),
                        half);
    return std::min(half, largestRadius);
}

// Runs every frame, so the sprites are replaced only when the whole-number radius changes;
// m_radius starts at -1 to let the first one through.
void FocusRing::Round(float radius) {
    radius = std::round(radius);
    if (radius == m_radius)
        return;
    m_radius = radius;
    if (Engine::Image* band = m_parts.band.Get()) {
        band->SetSprite(Engine::ShapeSprites::RoundedOutline(radius, bandWidth));
        band->SetType(Engine::Image::Type::Sliced);
    }
    if (Engine::Image* line = m_parts.line.Get()) {
        line->SetSprite(Engine::ShapeSprites::RoundedOutline(radius - bandWidth, lineWidth));
        line->SetType(Engine::Image::Type::Sliced);
    }
}

} // namespace Halvane::Quillory
