#include "Engine/Backends/RenderBackend.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// SDL 2.26's software renderer draws two triangles that make an upright rectangle as one
// rectangle copy, taking the texture to run the same way; a texture turned a quarter (a line
// along a row, a board turned a quarter) comes out scrambled. Such a triangle has an upright
// edge along which the texture runs across.
bool HasQuarterTurnedTexture(const SDL_Vertex* vertices, const int* indices, int count) {
    for (int i = 0; i + 2 < count; i += 3)
        for (int e = 0; e < 3; ++e) {
            const SDL_Vertex& a = vertices[indices[i + e]];
            const SDL_Vertex& b = vertices[indices[i + (e + 1) % 3]];
            if ((a.position.x == b.position.x && a.tex_coord.x != b.tex_coord.x) ||
                (a.position.y == b.position.y && a.tex_coord.y != b.tex_coord.y))
                return true;
        }
    return false;
}

// The batch leaning by a thousandth of a pixel per pixel: no longer upright, it takes the
// renderer's general path, and the lean stays below a pixel over the height of a line.
std::vector<SDL_Vertex> Leaning(const SDL_Vertex* vertices, int count) {
    std::vector<SDL_Vertex> leaning(vertices, vertices + count);
    const float top = count > 0 ? vertices[0].position.y : 0;
    for (SDL_Vertex& v : leaning)
        v.position.x += (v.position.y - top) * 1e-3f;
    return leaning;
}

} // namespace

RenderBackend::~RenderBackend() {
    DestroyRenderer();
}

void RenderBackend::AttachRenderer(SDL_Renderer* renderer) {
    DestroyRenderer();
    m_renderer = renderer;
    if (m_renderer)
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void RenderBackend::DestroyRenderer() {
    // The renderer frees its textures itself.
    m_uploads.clear();
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    m_renderer = nullptr;
}

Vector2 RenderBackend::PixelSize() const {
    int w = 0, h = 0;
    if (m_renderer)
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {float(w), float(h)};
}

SDL_Texture* RenderBackend::Uploaded(const Texture& texture) {
    Upload& upload = m_uploads[texture.Id()];
    if (upload.texture && upload.version == texture.Version())
        return upload.texture;
    if (!upload.texture) {
        upload.texture =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                              texture.Width(), texture.Height());
        if (!upload.texture) {
            Log::Warning(std::string("texture upload failed: ") + SDL_GetError());
            m_uploads.erase(texture.Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(upload.texture, SDL_ScaleModeLinear);
        upload.source = texture.weak_from_this();
    }
    SDL_UpdateTexture(upload.texture, nullptr, texture.Pixels(), texture.PitchInPixels() * 4);
    upload.version = texture.Version();
    return upload.texture;
}

void RenderBackend::DropUnusedUploads() {
    if (++m_framesSincePrune < 60)
        return;
    m_framesSincePrune = 0;
    std::erase_if(m_uploads, [](auto& entry) {
        if (!entry.second.source.expired())
            return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void RenderBackend::Render(const DrawList& list) {
    if (!m_renderer)
        return;
    Color clear = list.ClearColor();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, Uint8(clear.r * 255), Uint8(clear.g * 255),
                           Uint8(clear.b * 255), Uint8(clear.a * 255));
    SDL_RenderClear(m_renderer);
    const auto& batches = list.Batches();
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    float height = list.ScreenSize().y;
    const bool software = IsSoftware(m_renderer);
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const DrawBatch& batch = batches[i];
        int vertexEnd = i + 1 < batches.size() ? batches[i + 1].firstVertex : int(vertices.size());
        if (batch.indexCount == 0)
            continue;
        if (batch.clip) {
            const Rect& c = *batch.clip;
            SDL_Rect clip{int(std::floor(c.x)), int(std::floor(height - c.y - c.height)),
                          int(std::ceil(c.width)), int(std::ceil(c.height))};
            if (clip.w <= 0 || clip.h <= 0)
                continue;
            SDL_RenderSetClipRect(m_renderer, &clip);
        } else {
            SDL_RenderSetClipRect(m_renderer, nullptr);
        }
        SDL_Texture* texture = batch.texture ? Uploaded(*batch.texture) : nullptr;
        if (batch.texture && !texture)
            continue;
        const SDL_Vertex* first = vertices.data() + batch.firstVertex;
        const int count = vertexEnd - batch.firstVertex;
        const int* batchIndices = indices.data() + batch.firstIndex;
        if (software && texture && HasQuarterTurnedTexture(first, batchIndices, batch.indexCount)) {
            const std::vector<SDL_Vertex> leaning = Leaning(first, count);
            SDL_RenderGeometry(m_renderer, texture, leaning.data(), count, batchIndices,
                               batch.indexCount);
            continue;
        }
        SDL_RenderGeometry(m_renderer, texture, first, count, batchIndices, batch.indexCount);
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    Present();
    DropUnusedUploads();
}

} // namespace Engine
