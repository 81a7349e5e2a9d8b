/*
 * Enters graphics in the canvas registry while enabled and caches their meshes, rebuilding one
 * only when its inputs have changed.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/Object.h"
#include "Engine/UI/CanvasElements.h"
#include "Engine/UI/VerticalGradient.h"

namespace Engine {

void Graphic::OnEnable() {
    CanvasElements::Enter(GetObject(), this);
}
void Graphic::OnDisable() {
    CanvasElements::Leave(GetObject(), this);
}

const Mesh& Graphic::CurrentMesh(const Rect& rect, float canvasScale) {
    if (m_dirty || !(rect == m_meshRect) || canvasScale != m_meshScale || MeshIsStale()) {
        m_mesh.Clear();
        PopulateMesh(m_mesh, rect, canvasScale);
        // The gradient works on the freshly filled mesh, so a change to it shows only after the
        // next rebuild.
        if (auto* gradient = GetComponent<VerticalGradient>(); gradient && gradient->Enabled())
            gradient->Apply(m_mesh, rect);
        m_meshRect = rect;
        m_meshScale = canvasScale;
        m_dirty = false;
    }
    return m_mesh;
}

} // namespace Engine
