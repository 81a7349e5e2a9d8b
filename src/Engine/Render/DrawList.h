#pragma once
// One frame's drawing: screen-space vertices in the renderer's pixel coordinates (origin top
// left, y down) and batches of consecutive triangles that share a texture and a clip rectangle.
// Built by the UI system from the canvases, handed to a backend.
#include "Engine/Math/Affine2D.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Render/Mesh.h"

#include <SDL_render.h>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

struct DrawBatch {
    const Texture* texture = nullptr;
    std::optional<Rect> clip; // world pixels, y up
    int firstVertex = 0;
    int firstIndex = 0;
    int indexCount = 0; // indices are relative to firstVertex
};

class DrawList {
public:
    void Begin(Vector2 screenSize, Color clearColor = Color::Black());
    // Appends a mesh placed by a local-to-world transform, its colours multiplied by tint.
    // With snap, quads of an upright transform land on whole pixels with whole-pixel sizes,
    // so a texture drawn at its own size is copied texel for texel.
    void Append(const Mesh& mesh, const Affine2D& localToWorld, Color tint,
                const std::optional<Rect>& clip, bool snap = false);

    Vector2 ScreenSize() const { return m_screenSize; }
    Color ClearColor() const { return m_clearColor; }
    const std::vector<SDL_Vertex>& Vertices() const { return m_vertices; }
    const std::vector<int>& Indices() const { return m_indices; }
    const std::vector<DrawBatch>& Batches() const { return m_batches; }
    // Textures the batches point at stay alive until the next Begin.
    const std::vector<std::shared_ptr<Texture>>& Textures() const { return m_textures; }

    // Whether drawing this list gives the same pixels as drawing other: the same triangles,
    // colours, clips and textures, each texture at the same version.
    bool SameAs(const DrawList& other) const;

private:
    void SnapQuads(int firstVertex);
    DrawBatch& BatchFor(const std::shared_ptr<Texture>& texture, const std::optional<Rect>& clip);

    Vector2 m_screenSize;
    Color m_clearColor;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<DrawBatch> m_batches;
    std::vector<std::shared_ptr<Texture>> m_textures;
    std::vector<std::uint64_t> m_textureVersions; // of m_textures, as they were drawn
};

} // namespace Engine
