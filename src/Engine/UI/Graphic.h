#pragma once
// Base of everything a canvas draws. A graphic keeps a mesh in its local space and rebuilds it
// only when something that shapes it changes (its rectangle, the canvas scale, or a property
// whose setter marks it dirty); each frame the mesh is only placed and tinted.
#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Render/Mesh.h"

#include <utility>

namespace Engine {

class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether the pointer can hit this graphic.
    bool raycastTarget = true;
    // Multiplies the drawn colour without touching color: widgets tint their target graphic
    // with it when pressed or disabled.
    Color transitionTint = Color::White();

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    // The mesh for a rectangle (local space) at a canvas scale, rebuilt when stale.
    const Mesh& CurrentMesh(const Rect& rect, float canvasScale);
    // The colour the mesh is multiplied by when drawn.
    virtual Color DrawTint() const { return color * transitionTint; }
    // Whether upright quads are put on whole pixels when drawn (text stays crisp that way).
    virtual bool SnapsToPixels() const { return false; }
    void SetVerticesDirty() { m_dirty = true; }

protected:
    // Fills the mesh for this rectangle; colours are multiplied by DrawTint when drawn.
    virtual void PopulateMesh(Mesh& mesh, const Rect& rect, float canvasScale) = 0;
    // Lets a graphic find out that its mesh is stale in ways no setter told it about.
    virtual bool MeshIsStale() const { return false; }
    // Sets a field that shapes the mesh.
    template <class T, class V> void ChangeMesh(T& field, V&& value) {
        field = std::forward<V>(value);
        SetVerticesDirty();
    }
    // Overrides must call these: they make the graphic known to the canvas walk.
    void OnEnable() override;
    void OnDisable() override;

private:
    Mesh m_mesh;
    Rect m_meshRect;
    float m_meshScale = 0;
    bool m_dirty = true;
};

} // namespace Engine
