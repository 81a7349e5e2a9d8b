#include "Engine/Render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
Uint8 Channel(float v) {
    return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

void DrawList::Begin(Vector2 screenSize, Color clearColor) {
    m_screenSize = screenSize;
    m_clearColor = clearColor;
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_textures.clear();
}

DrawBatch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture,
                              const std::optional<Rect>& clip) {
    if (m_batches.empty() || m_batches.back().texture != texture.get() ||
        m_batches.back().clip != clip) {
        if (texture && (m_textures.empty() || m_textures.back() != texture))
            m_textures.push_back(texture);
        m_batches.push_back(
            {texture.get(), clip, int(m_vertices.size()), int(m_indices.size()), 0});
    }
    return m_batches.back();
}

void DrawList::Append(const Mesh& mesh, const Affine2D& m, Color tint,
                      const std::optional<Rect>& clip, bool snap) {
    snap = snap && m.b == 0 && m.c == 0;
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Indices();
    float height = m_screenSize.y;
    for (const auto& part : mesh.Parts()) {
        if (part.indexCount == 0)
            continue;
        DrawBatch& batch = BatchFor(part.texture, clip);
        // The part's vertices, appended once, renumbered relative to the batch.
        int lowest = indices[part.firstIndex], highest = lowest;
        for (int i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
            lowest = std::min(lowest, indices[i]);
            highest = std::max(highest, indices[i]);
        }
        int offset = int(m_vertices.size()) - batch.firstVertex - lowest;
        for (int v = lowest; v <= highest; ++v) {
            const MeshVertex& src = vertices[v];
            Vector2 p = m.Apply(src.position);
            Color c = src.color * tint;
            m_vertices.push_back({{p.x, height - p.y},
                                  {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)},
                                  {src.uv.x, src.uv.y}});
        }
        if (snap)
            SnapQuads(int(m_vertices.size()) - (highest - lowest + 1));
        for (int i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i)
            m_indices.push_back(indices[i] + offset);
        batch.indexCount += part.indexCount;
    }
}

void DrawList::SnapQuads(int first) {
    // Meshes hold quads as runs of four corners: bottom left, top left, top right, bottom right.
    for (std::size_t q = std::size_t(first); q + 3 < m_vertices.size(); q += 4) {
        SDL_Vertex* v = &m_vertices[q];
        float x0 = std::round(v[0].position.x);
        float y0 = std::round(v[1].position.y);
        float w = std::round(v[2].position.x - v[0].position.x);
        float h = std::round(v[0].position.y - v[1].position.y);
        v[0].position = {x0, y0 + h};
        v[1].position = {x0, y0};
        v[2].position = {x0 + w, y0};
        v[3].position = {x0 + w, y0 + h};
    }
}

} // namespace Engine
