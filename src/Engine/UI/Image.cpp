/*
 * Builds the mesh of a picture: one plain quad, one stretched quad, or a nine-slice grid.
 * PopulateMesh chooses between them from the sprite, type and border. A sprite's margin is the rim
 * around its visible shape, and both textured paths draw it outside the rectangle so that the
 * shape itself lines up with the edges.
 */
#include "Engine/UI/Image.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // Zero, negative or NaN multipliers would blow the borders up; keep the last sane one.
    if (multiplier > 0 && std::isfinite(multiplier))
        m_pixelsPerUnitMultiplier = multiplier;
    SetVerticesDirty();
}

// The margin is not counted: 120 texels with margin 10 and multiplier 2 give 50 units.
Vector2 Image::NativeSize() const {
    if (!m_sprite)
        return {};
    float m = 2 * m_sprite->margin;
    return Vector2{m_sprite->width - m, m_sprite->height - m} / m_pixelsPerUnitMultiplier;
}

void Image::PopulateMesh(Mesh& mesh, const Rect& rect, float) {
    // Written as a negation so that NaN sizes are rejected too.
    if (!(rect.width > 0) || !(rect.height > 0))
        return;
    if (!m_sprite || !m_sprite->texture) {
        mesh.AddQuad(nullptr, rect, {}, Color::White());
        return;
    }
    if (m_type == Type::Sliced && !m_sprite->border.IsEmpty()) {
        AddSliced(mesh, rect);
        return;
    }
    const Sprite& s = *m_sprite;
    float tw = float(s.texture->Width()), th = float(s.texture->Height());
    // The margin scales with the picture, so the shape inside fills the rectangle exactly.
    float innerW = std::max(s.width - 2 * s.margin, 1.0f);
    // The floor of 1 keeps the divisions below from hitting zero when the margins use up the
    // sprite. For width 120, margin 10 and a rectangle 200 wide, mx is 20 and the quad 240, so the
    // inner 100 texels cover exactly 200.
    float innerH = std::max(s.height - 2 * s.margin, 1.0f);
    float mx = s.margin * rect.width / innerW, my = s.margin * rect.height / innerH;
    Rect outer{rect.x - mx, rect.y - my, rect.width + 2 * mx, rect.height + 2 * my};
    mesh.AddQuad(s.texture, outer, {s.x / tw, s.y / th, s.width / tw, s.height / th},
                 Color::White());
}

void Image::AddSliced(Mesh& mesh, const Rect& rect) const {
    const Sprite& s = *m_sprite;
    float ppu = m_pixelsPerUnitMultiplier;
    // Unlike in the simple case, the margin does not stretch with the rectangle.
    float margin = s.margin / ppu;
    Rect outer{rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
    // Borders are measured from the sprite's outer edge, margin included, to match both outer and
    // the texture coordinates below.
    float left = s.border.left / ppu, right = s.border.right / ppu;
    float bottom = s.border.bottom / ppu, top = s.border.top / ppu;
    // Borders of 30 and 30 in a width of 40 become 20 each and leave no middle. Each direction
    // shrinks on its own, while the texture coordinates keep the full borders.
    if (left + right > outer.width) {
        float k = outer.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > outer.height) {
        float k = outer.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    std::array<float, 4> xs = {outer.x, outer.x + left, outer.x + outer.width - right,
                               outer.x + outer.width};
    std::array<float, 4> ys = {outer.y, outer.y + bottom, outer.y + outer.height - top,
                               outer.y + outer.height};
    float tw = float(s.texture->Width()), th = float(s.texture->Height());
    std::array<float, 4> us = {s.x / tw, (s.x + s.border.left) / tw,
                               (s.x + s.width - s.border.right) / tw, (s.x + s.width) / tw};
    // v runs down the texture while y runs up the screen.
    std::array<float, 4> vs = {(s.y + s.height) / th, (s.y + s.height - s.border.bottom) / th,
                               (s.y + s.border.top) / th, s.y / th};
    mesh.AddGrid(s.texture, xs, ys, us, vs, Color::White(), m_fillCenter);
}

} // namespace Engine
