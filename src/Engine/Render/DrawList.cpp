/*
 * Collects a frame's meshes as one vertex and index stream, cut into batches that share a texture
 * and a clip. Begin must come first, because Append uses the screen height to turn y up into y
 * down. Append asks BatchFor for the batch of each mesh part, then writes vertices and rebased
 * indices behind it. SameAs compares two finished lists, including the texture versions noted
 * while batching.
 */
#include "Engine/Render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// a × b / 255, rounded, for 8-bit channels.
Uint8 Multiply(std::uint8_t a, std::uint8_t b) {
    // Rounds without a division: for 255 and 200, x is 51128, x >> 8 is 199, and 51327 >> 8 gives
    // 200.
    unsigned x = unsigned(a) * b + 128;
    return Uint8((x + (x >> 8)) >> 8);
}
} // namespace

void DrawList::Begin(Vector2 screenSize, Color clearColor) {
    m_screenSize = screenSize;
    m_clearColor = clearColor;
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_textures.clear();
    m_textureVersions.clear();
}

bool DrawList::SameAs(const DrawList& other) const {
    auto sameVertex = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y &&
               a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
               a.color.a == b.color.a && a.tex_coord.x == b.tex_coord.x &&
               a.tex_coord.y == b.tex_coord.y;
    };
    auto sameBatch = [](const DrawBatch& a, const DrawBatch& b) {
        return (a.texture ? a.texture->Id() : 0) == (b.texture ? b.texture->Id() : 0) &&
               a.clip == b.clip && a.firstVertex == b.firstVertex && a.firstIndex == b.firstIndex &&
               a.indexCount == b.indexCount;
    };
    if (m_screenSize != other.m_screenSize || !(m_clearColor == other.m_clearColor) ||
        m_indices != other.m_indices || m_textureVersions != other.m_textureVersions ||
        m_vertices.size() != other.m_vertices.size() || m_batches.size() != other.m_batches.size())
        return false;
    // The two texture lists have equal length here: versions are pushed together with textures,
    // and the versions have just compared equal.
    for (std::size_t i = 0; i < m_textures.size(); ++i)
        if (m_textures[i]->Id() != other.m_textures[i]->Id())
            return false;
    return std::equal(m_batches.begin(), m_batches.end(), other.m_batches.begin(), sameBatch) &&
           std::equal(m_vertices.begin(), m_vertices.end(), other.m_vertices.begin(), sameVertex);
}

DrawBatch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture,
                              const std::optional<Rect>& clip) {
    // Only the last batch is considered, since joining an earlier one would change the painting
    // order.
    if (m_batches.empty() || m_batches.back().texture != texture.get() ||
        m_batches.back().clip != clip) {
        // The batch holds a bare pointer; this shared one keeps the texture alive until the next
        // Begin.
        if (texture && (m_textures.empty() || m_textures.back() != texture)) {
            m_textures.push_back(texture);
            m_textureVersions.push_back(texture->Version());
        }
        m_batches.push_back(
            {texture.get(), clip, int(m_vertices.size()), int(m_indices.size()), 0});
    }
    return m_batches.back();
}

void DrawList::Append(const Mesh& mesh, const Affine2D& m, Color tint,
                      const std::optional<Rect>& clip, bool snap) {
    // Snapping assumes upright quads, so a rotated or sheared transform turns it off.
    snap = snap && m.b == 0 && m.c == 0;
    const MeshVertex* vertices = mesh.Vertices().data();
    const int* indices = mesh.Indices().data();
    float height = m_screenSize.y;
    Rgba8 t = Rgba8::From(tint);
    for (const auto& part : mesh.Parts()) {
        if (part.indexCount == 0)
            continue;
        DrawBatch& batch = BatchFor(part.texture, clip);
        std::size_t first = m_vertices.size();
        m_vertices.resize(first + std::size_t(part.vertexCount));
        SDL_Vertex* out = m_vertices.data() + first;
        for (int v = 0; v < part.vertexCount; ++v) {
            const MeshVertex& src = vertices[part.firstVertex + v];
            Vector2 p = m.Apply(src.position);
            out[v] = {{p.x, height - p.y},
                      {Multiply(src.color.r, t.r), Multiply(src.color.g, t.g),
                       Multiply(src.color.b, t.b), Multiply(src.color.a, t.a)},
                      {src.uv.x, src.uv.y}};
        }
        if (snap)
            SnapQuads(int(first));
        // Indices count from the batch's first vertex. If the batch starts at 100, this part lands
        // at 108 and began at 4 in the mesh, the offset is 4: mesh index 5 becomes 9, which is
        // vertex 109.
        int offset = int(first) - batch.firstVertex - part.firstVertex;
        std::size_t at = m_indices.size();
        m_indices.resize(at + std::size_t(part.indexCount));
        int* target = m_indices.data() + at;
        for (int i = 0; i < part.indexCount; ++i)
            target[i] = indices[part.firstIndex + i] + offset;
        batch.indexCount += part.indexCount;
    }
}

void DrawList::SnapQuads(int first) {
    // Meshes hold quads as runs of four corners: bottom left, top left, top right, bottom right.
    for (std::size_t q = std::size_t(first); q + 3 < m_vertices.size(); q += 4) {
        SDL_Vertex* v = &m_vertices[q];
        float x0 = std::round(v[0].position.x);
        float y0 = std::round(v[1].position.y);
        // Rounds the size on its own, not the far edge, so a quad keeps its size as it moves: from
        // 10.4 to 20.6 the width is 10 and the right edge 20, where rounding the edge would give
        // 21.
        float w = std::round(v[2].position.x - v[0].position.x);
        float h = std::round(v[0].position.y - v[1].position.y);
        v[0].position = {x0, y0 + h};
        v[1].position = {x0, y0};
        v[2].position = {x0 + w, y0};
        v[3].position = {x0 + w, y0 + h};
    }
}

} // namespace Engine
