/*
 * Appends vertices and triangle indices for quads and nine-slice grids, in runs that share a
 * texture. Geometry is added by calling BeginPart first and then raising the last part's counts by
 * what was pushed, which keeps the parts in step with the two arrays. Indices count from the start
 * of the mesh's whole vertex array, not from the part's first vertex.
 */
#include "Engine/Render/Mesh.h"

namespace Engine {

Rgba8 Rgba8::From(Color c) {
    // NaN counts as 0.
    auto channel = [](float v) {
        // The comparison is false for NaN, so it becomes 0 before the cast. Adding 0.5 rounds to
        // nearest: 0.5 gives 128, 1 gives 255.
        v = v > 0 ? (v < 1 ? v : 1) : 0;
        return std::uint8_t(v * 255.0f + 0.5f);
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void Mesh::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_parts.clear();
}

// Only the last part is compared, so textures A, B, A make three parts and the drawing order is
// kept.
void Mesh::BeginPart(const std::shared_ptr<Texture>& texture) {
    if (m_parts.empty() || m_parts.back().texture != texture)
        m_parts.push_back({texture, int(m_indices.size()), 0, int(m_vertices.size()), 0});
}

void Mesh::AddQuad(const std::shared_ptr<Texture>& texture, const Rect& r, const Rect& uv,
                   Color color) {
    // Positions run upwards but v runs downwards, so the bottom corners take uv.y + uv.height.
    AddQuad(texture,
            {Vector2{r.x, r.y},
             {r.x, r.y + r.height},
             {r.x + r.width, r.y + r.height},
             {r.x + r.width, r.y}},
            {Vector2{uv.x, uv.y + uv.height},
             {uv.x, uv.y},
             {uv.x + uv.width, uv.y},
             {uv.x + uv.width, uv.y + uv.height}},
            {color, color, color, color});
}

void Mesh::AddQuad(const std::shared_ptr<Texture>& texture, const std::array<Vector2, 4>& corners,
                   const std::array<Vector2, 4>& uvs, const std::array<Color, 4>& colors) {
    BeginPart(texture);
    int base = int(m_vertices.size());
    for (int i = 0; i < 4; ++i)
        m_vertices.push_back({corners[i], uvs[i], Rgba8::From(colors[i])});
    // Two triangles on the diagonal from the top left to the bottom right: the layout in which
    // SDL's software renderer recognises an upright quad of one colour and copies it as a
    // rectangle, far faster than it fills triangles.
    for (int i : {1, 2, 3, 1, 3, 0})
        m_indices.push_back(base + i);
    m_parts.back().indexCount += 6;
    m_parts.back().vertexCount += 4;
}

void Mesh::AddGrid(const std::shared_ptr<Texture>& texture, const std::array<float, 4>& xs,
                   const std::array<float, 4>& ys, const std::array<float, 4>& us,
                   const std::array<float, 4>& vs, Color color, bool fillCenter) {
    BeginPart(texture);
    int base = int(m_vertices.size());
    Rgba8 c = Rgba8::From(color);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            m_vertices.push_back({{xs[col], ys[row]}, {us[col], vs[row]}, c});
    // All 16 vertices are stored and counted, even those that skipped cells leave unused.
    m_parts.back().vertexCount += 16;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row] ||
                (!fillCenter && row == 1 && col == 1))
                continue;
            // Vertices lie four to a row from the bottom: with base 0, row 1 and col 2 give bl 6,
            // br 7, tl 10, tr 11.
            int bl = base + row * 4 + col, br = bl + 1, tl = bl + 4, tr = tl + 1;
            for (int i : {tl, tr, br, tl, br, bl}) // the layout AddQuad explains
                m_indices.push_back(i);
            m_parts.back().indexCount += 6;
        }
}

} // namespace Engine
