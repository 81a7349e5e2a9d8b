/*
 * Blends two colours over a mesh by height within its rect, and marks the object's graphic dirty
 * when they are set.
 */
#include "Engine/UI/VerticalGradient.h"

#include "Engine/Core/Object.h"
#include "Engine/Render/Mesh.h"
#include "Engine/UI/Graphic.h"

#include <algorithm>

namespace Engine {

void VerticalGradient::SetTopColor(Color color) {
    SetColors(color, m_bottom);
}
void VerticalGradient::SetBottomColor(Color color) {
    SetColors(m_top, color);
}

void VerticalGradient::SetColors(Color top, Color bottom) {
    m_top = top;
    m_bottom = bottom;
    MarkGraphicDirty();
}

void VerticalGradient::MarkGraphicDirty() const {
    if (auto* graphic = GetComponent<Graphic>())
        graphic->SetVerticesDirty();
}

void VerticalGradient::Apply(Mesh& mesh, const Rect& rect) const {
    float height = rect.height;
    mesh.Tint([&](Vector2 p) {
        // With y 0 and height 100, a point at 25 gets t 0.25, nearer the bottom colour. Points
        // outside are clamped; zero height gives an even mix.
        float t = height > 0 ? std::clamp((p.y - rect.y) / height, 0.0f, 1.0f) : 0.5f;
        return Color::Lerp(m_bottom, m_top, t);
    });
}

} // namespace Engine
