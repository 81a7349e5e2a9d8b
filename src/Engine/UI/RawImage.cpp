/*
 * Draws the texture as one quad, or nothing when the rectangle is empty or NaN.
 */
#include "Engine/UI/RawImage.h"

namespace Engine {

void RawImage::PopulateMesh(Mesh& mesh, const Rect& rect, float) {
    if (!(rect.width > 0) || !(rect.height > 0))
        return;
    // Flips v to count from the top: y 0 with height 0.25 becomes 0.75.
    Rect uv{m_uvRect.x, 1 - m_uvRect.y - m_uvRect.height, m_uvRect.width, m_uvRect.height};
    mesh.AddQuad(m_texture, rect, uv, Color::White());
}

} // namespace Engine
