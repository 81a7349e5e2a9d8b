#pragma once
// Draws the keyboard focus (Engine::KeyboardFocus) while it is shown: a dark band with a light
// line inside it around the focused widget, over everything else of the canvas. It takes the
// widget's rectangle as drawn every frame, so it follows a button that presses in or a panel
// that moves, and rounds its corners as the widget's own picture is rounded: a circle round a
// round button, a capsule round a pill or a switch, a rounded square round a card.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"

namespace Halvane::Quillory {

class FocusRing : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::RectTransform> ring; // the band's rectangle, under the canvas
        Engine::Ref<Engine::Image> band;         // fills the ring's rectangle
        Engine::Ref<Engine::Image> line;         // inside the band, on a child filling the ring
    };
    explicit FocusRing(Parts parts) : m_parts(std::move(parts)) {}

    // Canvas units.
    float gap = 6;       // from the widget's edge to the band
    float bandWidth = 8; // the dark band
    float lineWidth = 4; // the light line, just inside the band
    // For a widget whose picture says nothing of its corners.
    float largestRadius = 48;

protected:
    void LateUpdate() override;

private:
    // The corner radius of the widget's picture, in canvas units.
    float CornerRadius(const Engine::Object& widget, Engine::Vector2 size) const;
    void Round(float radius);

    const Parts m_parts;
    float m_radius = -1;
};

} // namespace Halvane::Quillory
