#pragma once
// Triangles in a graphic's local space, grouped in parts that share one texture. Graphics keep
// their mesh between frames and rebuild it only when something that shapes it changes.
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/Texture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// A colour as drawn: 8 bits a channel.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    static Rgba8 From(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

struct MeshVertex {
    Vector2 position;
    Vector2 uv; // 0..1, v from the texture's top
    Rgba8 color;
};

class Mesh {
public:
    struct Part {
        std::shared_ptr<Texture> texture; // none: plain colour
        int firstIndex = 0;
        int indexCount = 0;
        int firstVertex = 0; // the part's indices refer to its own vertices only
        int vertexCount = 0;
    };

    void Clear();
    bool Empty() const { return m_indices.empty(); }

    // An axis-aligned quad; uv is the texture region with y from the top.
    void AddQuad(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv,
                 Color color);
    // A quad by its corners: bottom left, top left, top right, bottom right.
    void AddQuad(const std::shared_ptr<Texture>& texture, const std::array<Vector2, 4>& corners,
                 const std::array<Vector2, 4>& uvs, const std::array<Color, 4>& colors);
    // A 3 × 3 grid of quads on shared vertices (nine-slice pictures): lines at xs (left to
    // right) and ys (bottom to top) with texture coordinates us and vs; empty cells are skipped,
    // and so is the middle one without fillCenter.
    void AddGrid(const std::shared_ptr<Texture>& texture, const std::array<float, 4>& xs,
                 const std::array<float, 4>& ys, const std::array<float, 4>& us,
                 const std::array<float, 4>& vs, Color color, bool fillCenter = true);
    // Multiplies each vertex colour by a function of its position (gradients).
    template <class F> void Tint(F&& colorAt) {
        for (auto& v : m_vertices)
            v.color = Rgba8::From(v.color.ToColor() * colorAt(v.position));
    }

    const std::vector<MeshVertex>& Vertices() const { return m_vertices; }
    const std::vector<int>& Indices() const { return m_indices; }
    const std::vector<Part>& Parts() const { return m_parts; }

private:
    void BeginPart(const std::shared_ptr<Texture>& texture);

    std::vector<MeshVertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Part> m_parts;
};

} // namespace Engine
