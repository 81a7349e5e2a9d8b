#pragma once
// The two-colour vertical gradient effect: multiplies the colours of the graphic on the same
// object from bottomColor at its rectangle's bottom edge to topColor at its top edge.
#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"

namespace Engine {

class Mesh;

class VerticalGradient : public Component {
public:
    Color TopColor() const { return m_top; }
    Color BottomColor() const { return m_bottom; }
    void SetTopColor(Color color);
    void SetBottomColor(Color color);
    void SetColors(Color top, Color bottom);

    void Apply(Mesh& mesh, const Rect& rect) const;

protected:
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }

private:
    void MarkGraphicDirty() const;
    Color m_top = Color::White();
    Color m_bottom = Color::White();
};

} // namespace Engine
