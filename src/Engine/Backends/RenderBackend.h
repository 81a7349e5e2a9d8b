#pragma once
// What both backends share: an SDL renderer that draws a DrawList with SDL_RenderGeometry, one
// call per batch, and keeps each texture's uploaded copies until the texture is gone. A
// mipmapped texture drawn at half its size or less is drawn from a smaller copy (a mipmap level,
// each a quarter of the one before, made when first needed): the picture stays smooth instead
// of shimmering, and the software renderer reads a few texels per pixel instead of many far
// apart.
#include "Engine/Math/Vector2.h"
#include "Engine/Render/DrawList.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class RenderBackend {
public:
    virtual ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // The drawing surface's size in pixels.
    Vector2 PixelSize() const;
    // Clears, draws every batch and presents the frame.
    void Render(const DrawList& list);
    // The surface lost what it showed (the window was uncovered or resized): the next frame is
    // drawn even if nothing in it changed.
    void RequestRedraw() { m_redrawRequested = true; }
    bool TakeRedrawRequest() { return std::exchange(m_redrawRequested, false); }
    SDL_Renderer* Renderer() const { return m_renderer; }

protected:
    RenderBackend() = default;
    // Takes ownership of the renderer.
    void AttachRenderer(SDL_Renderer* renderer);
    void DestroyRenderer();
    virtual void Present() {}

private:
    struct Upload {
        std::vector<SDL_Texture*> levels; // level k: 1/2^k of the size; none where not needed yet
        std::uint64_t version = 0;
        std::weak_ptr<const Texture> source;
    };
    SDL_Texture* Uploaded(const Texture& texture, int level);
    void DestroyLevels(Upload& upload);
    // The smallest level whose texels still cover every pixel of the batch's triangles.
    static int MipLevel(const DrawList& list, std::size_t batchIndex);
    void DropUnusedUploads();
    // Large textured triangles, drawn in pieces by the software renderer (see the .cpp): how
    // many parts each edge of a batch's triangles is cut into (1: none), and the drawing.
    // Upright quads are left whole: SDL copies them as rectangles.
    static int PiecesPerEdge(const DrawList& list, const std::vector<SDL_Vertex>& vertices,
                             std::size_t batchIndex, int level);
    void DrawInPieces(const DrawList& list, const std::vector<SDL_Vertex>& vertices,
                      std::size_t batchIndex, int piecesPerEdge, SDL_Texture* texture);
    // The software renderer copies an upright quad as a rectangle of whole pixels, rounding
    // each on its own: neighbouring quads (the slices of a rounded shape) would leave a seam
    // between them. Their corners are put on whole pixels first, the same for each neighbour.
    const std::vector<SDL_Vertex>& SnapUprightQuads(const DrawList& list);

    SDL_Renderer* m_renderer = nullptr;
    bool m_redrawRequested = true;
    bool m_software = false;
    std::vector<SDL_Vertex> m_pieces;
    std::vector<SDL_Vertex> m_snapped;
    std::unordered_map<std::uint64_t, Upload> m_uploads;
    int m_framesSincePrune = 0;
};

} // namespace Engine
