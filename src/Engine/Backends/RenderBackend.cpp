#include "Engine/Backends/RenderBackend.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

// SDL 2.26's software renderer works out a textured triangle's texture coordinates in 32-bit
// integers, as a texel coordinate times four times twice the triangle's area in pixels; past
// 2^31 it reads outside the texture and crashes (a full-screen picture does). Such triangles are
// drawn in pieces that stay well below that.
constexpr double k_softwareTriangleLimit = double(1 << 27);

double TriangleLoad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float tw,
                    float th) {
    double cross = std::abs(double(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                            double(b.position.y - a.position.y) * (c.position.x - a.position.x));
    double texel = 1;
    for (const SDL_Vertex* v : {&a, &b, &c})
        texel = std::max(
            {texel, std::abs(double(v->tex_coord.x) * tw), std::abs(double(v->tex_coord.y) * th)});
    return cross * texel;
}

// The point wb of the way from a towards b and wc towards c: position, colour and texture
// coordinate. Written from a, so that a coordinate the corners share comes out exactly (a
// bottom edge on the screen's last row stays on it).
SDL_Vertex Mix(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float wb, float wc) {
    auto mix = [&](float x, float y, float z) { return x + (y - x) * wb + (z - x) * wc; };
    auto channel = [&](Uint8 x, Uint8 y, Uint8 z) {
        return Uint8(std::clamp(std::lround(mix(x, y, z)), 0L, 255L));
    };
    return {{mix(a.position.x, b.position.x, c.position.x),
             mix(a.position.y, b.position.y, c.position.y)},
            {channel(a.color.r, b.color.r, c.color.r), channel(a.color.g, b.color.g, c.color.g),
             channel(a.color.b, b.color.b, c.color.b), channel(a.color.a, b.color.a, c.color.a)},
            {mix(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x),
             mix(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y)}};
}

// The point i/n of the way along an edge, worked out the same way from either end, so that
// the pieces of two triangles sharing the edge meet without cracks.
SDL_Vertex EdgePoint(const SDL_Vertex& p, const SDL_Vertex& q, int i, int n) {
    const bool swap = std::pair(q.position.x, q.position.y) < std::pair(p.position.x, p.position.y);
    const SDL_Vertex& from = swap ? q : p;
    const SDL_Vertex& to = swap ? p : q;
    const float t = float(swap ? n - i : i) / float(n);
    return Mix(from, to, to, t, 0);
}

// Appends the triangle cut into n × n pieces on an even grid: every edge is cut into n equal
// parts, so neighbours cut with the same n share their cut points.
void AppendInPieces(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int n,
                    std::vector<SDL_Vertex>& out) {
    auto at = [&](int i, int j) { // the grid point i/n towards b and j/n towards c
        if (j == 0)
            return EdgePoint(a, b, i, n);
        if (i == 0)
            return EdgePoint(a, c, j, n);
        if (i + j == n)
            return EdgePoint(c, b, i, n);
        return Mix(a, b, c, float(i) / float(n), float(j) / float(n));
    };
    // Neighbouring pieces never follow each other: SDL takes two triangles in a row that share
    // two corners for a rectangle when the corners it looks at are upright, and would draw the
    // wrong shape.
    for (int j = 0; j < n; ++j)
        for (int i = 0; i + j < n; ++i)
            out.insert(out.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
    for (int j = n - 2; j >= 0; --j)
        for (int i = n - 2 - j; i >= 0; --i)
            out.insert(out.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
}

// Whether the six indices are two triangles that SDL's software renderer takes as one upright
// rectangle and copies: sharing the first corner and the third of the first triangle (the
// layout Mesh::AddQuad uses), over four corners on two x and two y values, all of one colour.
bool IsUprightQuad(const SDL_Vertex* v, const int* index) {
    if (index[3] != index[0] || index[4] != index[2])
        return false;
    const SDL_Vertex* corners[4] = {&v[index[0]], &v[index[1]], &v[index[2]], &v[index[5]]};
    const SDL_FPoint& a = corners[0]->position; // top left
    const SDL_FPoint& c = corners[2]->position; // bottom right
    const SDL_FPoint& b = corners[1]->position; // top right
    const SDL_FPoint& d = corners[3]->position; // bottom left
    if (!(b.x == c.x && b.y == a.y && d.x == a.x && d.y == c.y))
        return false;
    for (const SDL_Vertex* corner : corners)
        if (std::memcmp(&corner->color, &corners[0]->color, sizeof(SDL_Color)) != 0)
            return false;
    return true;
}

// Levels below this many texels a side are not made.
constexpr int k_smallestLevelSide = 16;

// The picture at 1/2^level of its size: each texel the average of a square of the original's,
// colours weighted by their alpha so that transparent margins leave no dark fringe.
std::vector<std::uint32_t> Reduced(const Texture& texture, int level, int& width, int& height) {
    const int step = 1 << level;
    width = std::max(texture.Width() >> level, 1);
    height = std::max(texture.Height() >> level, 1);
    std::vector<std::uint32_t> out(std::size_t(width) * std::size_t(height));
    const std::uint32_t* pixels = texture.Pixels();
    const int pitch = texture.PitchInPixels();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint64_t a = 0, r = 0, g = 0, b = 0;
            int count = 0;
            for (int sy = y * step; sy < std::min((y + 1) * step, texture.Height()); ++sy)
                for (int sx = x * step; sx < std::min((x + 1) * step, texture.Width()); ++sx) {
                    const std::uint32_t p = pixels[sy * pitch + sx];
                    const std::uint32_t pa = p >> 24;
                    a += pa;
                    r += ((p >> 16) & 0xFF) * pa;
                    g += ((p >> 8) & 0xFF) * pa;
                    b += (p & 0xFF) * pa;
                    ++count;
                }
            const std::uint32_t oa = std::uint32_t(a / std::uint64_t(std::max(count, 1)));
            auto channel = [a](std::uint64_t sum) { return a ? std::uint32_t(sum / a) : 0u; };
            out[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                oa << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
        }
    return out;
}

} // namespace

RenderBackend::~RenderBackend() {
    DestroyRenderer();
}

void RenderBackend::AttachRenderer(SDL_Renderer* renderer) {
    DestroyRenderer();
    m_renderer = renderer;
    m_software = false;
    if (m_renderer) {
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info;
        m_software = SDL_GetRendererInfo(m_renderer, &info) == 0 &&
                     (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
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

void RenderBackend::DestroyLevels(Upload& upload) {
    for (SDL_Texture* level : upload.levels)
        if (level)
            SDL_DestroyTexture(level);
    upload.levels.clear();
}

SDL_Texture* RenderBackend::Uploaded(const Texture& texture, int level) {
    Upload& upload = m_uploads[texture.Id()];
    if (upload.version != texture.Version()) {
        DestroyLevels(upload);
        upload.version = texture.Version();
        upload.source = texture.weak_from_this();
    }
    if (int(upload.levels.size()) <= level)
        upload.levels.resize(std::size_t(level) + 1, nullptr);
    SDL_Texture*& uploaded = upload.levels[std::size_t(level)];
    if (uploaded)
        return uploaded;
    int width = texture.Width(), height = texture.Height();
    std::vector<std::uint32_t> reduced;
    if (level > 0)
        reduced = Reduced(texture, level, width, height);
    uploaded = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                 width, height);
    if (!uploaded) {
        Log::Warning(std::string("texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    if (level > 0)
        SDL_UpdateTexture(uploaded, nullptr, reduced.data(), width * 4);
    else
        SDL_UpdateTexture(uploaded, nullptr, texture.Pixels(), texture.PitchInPixels() * 4);
    return uploaded;
}

int RenderBackend::MipLevel(const DrawList& list, std::size_t batchIndex) {
    const DrawBatch& batch = list.Batches()[batchIndex];
    const SDL_Vertex* v = list.Vertices().data() + batch.firstVertex;
    const int* index = list.Indices().data() + batch.firstIndex;
    const double tw = batch.texture->Width(), th = batch.texture->Height();
    // The largest number of screen pixels one texel of the batch covers, along any edge.
    double pixelsPerTexel = 0;
    for (int i = 0; i + 2 < batch.indexCount; i += 3)
        for (int k = 0; k < 3; ++k) {
            const SDL_Vertex& a = v[index[i + k]];
            const SDL_Vertex& b = v[index[i + (k + 1) % 3]];
            const double texels = std::hypot((b.tex_coord.x - a.tex_coord.x) * tw,
                                             (b.tex_coord.y - a.tex_coord.y) * th);
            if (texels < 1)
                continue;
            pixelsPerTexel = std::max(
                pixelsPerTexel,
                std::hypot(b.position.x - a.position.x, b.position.y - a.position.y) / texels);
        }
    int level = 0;
    while (pixelsPerTexel > 0 && pixelsPerTexel * double(2 << level) <= 1 &&
           std::min(tw, th) / double(2 << level) >= k_smallestLevelSide)
        ++level;
    return level;
}

void RenderBackend::DropUnusedUploads() {
    if (++m_framesSincePrune < 60)
        return;
    m_framesSincePrune = 0;
    for (auto it = m_uploads.begin(); it != m_uploads.end();) {
        if (it->second.source.expired()) {
            DestroyLevels(it->second);
            it = m_uploads.erase(it);
        } else {
            ++it;
        }
    }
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
    const auto& vertices = m_software ? SnapUprightQuads(list) : list.Vertices();
    const auto& indices = list.Indices();
    float height = list.ScreenSize().y;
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
        const int level = batch.texture && batch.texture->IsMipmapped() ? MipLevel(list, i) : 0;
        SDL_Texture* texture = batch.texture ? Uploaded(*batch.texture, level) : nullptr;
        if (batch.texture && !texture)
            continue;
        if (m_software && texture) {
            if (int pieces = PiecesPerEdge(list, vertices, i, level); pieces > 1) {
                DrawInPieces(list, vertices, i, pieces, texture);
                continue;
            }
        }
        SDL_RenderGeometry(m_renderer, texture, vertices.data() + batch.firstVertex,
                           vertexEnd - batch.firstVertex, indices.data() + batch.firstIndex,
                           batch.indexCount);
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    Present();
    DropUnusedUploads();
}

const std::vector<SDL_Vertex>& RenderBackend::SnapUprightQuads(const DrawList& list) {
    m_snapped = list.Vertices();
    for (const DrawBatch& batch : list.Batches()) {
        SDL_Vertex* v = m_snapped.data() + batch.firstVertex;
        const int* index = list.Indices().data() + batch.firstIndex;
        for (int i = 0; i + 5 < batch.indexCount; i += 3) {
            if (!IsUprightQuad(v, index + i))
                continue;
            // A corner shared by neighbouring quads rounds the same way for each of them.
            for (int k : {0, 1, 2, 5}) {
                SDL_FPoint& p = v[index[i + k]].position;
                p = {std::round(p.x), std::round(p.y)};
            }
            i += 3;
        }
    }
    return m_snapped;
}

int RenderBackend::PiecesPerEdge(const DrawList& list, const std::vector<SDL_Vertex>& vertices,
                                 std::size_t batchIndex, int level) {
    const DrawBatch& batch = list.Batches()[batchIndex];
    const SDL_Vertex* v = vertices.data() + batch.firstVertex;
    const int* index = list.Indices().data() + batch.firstIndex;
    const float tw = float(std::max(batch.texture->Width() >> level, 1));
    const float th = float(std::max(batch.texture->Height() >> level, 1));
    double load = 0;
    for (int i = 0; i + 2 < batch.indexCount; i += 3) {
        if (i + 5 < batch.indexCount && IsUprightQuad(v, index + i)) {
            i += 3; // SDL copies it as a rectangle, whatever its size
            continue;
        }
        load = std::max(load, TriangleLoad(v[index[i]], v[index[i + 1]], v[index[i + 2]], tw, th));
    }
    // Cutting each edge into n parts divides the load by n squared.
    return load < k_softwareTriangleLimit
               ? 1
               : int(std::ceil(std::sqrt(load / k_softwareTriangleLimit)));
}

void RenderBackend::DrawInPieces(const DrawList& list, const std::vector<SDL_Vertex>& vertices,
                                 std::size_t batchIndex, int piecesPerEdge, SDL_Texture* texture) {
    const DrawBatch& batch = list.Batches()[batchIndex];
    const SDL_Vertex* v = vertices.data() + batch.firstVertex;
    const int* index = list.Indices().data() + batch.firstIndex;
    m_pieces.clear();
    // One cut for the whole batch, as the triangles of a quad share an edge; upright quads stay
    // whole for SDL to copy.
    for (int i = 0; i + 2 < batch.indexCount; i += 3) {
        if (i + 5 < batch.indexCount && IsUprightQuad(v, index + i)) {
            for (int k = 0; k < 6; ++k)
                m_pieces.push_back(v[index[i + k]]);
            i += 3;
            continue;
        }
        AppendInPieces(v[index[i]], v[index[i + 1]], v[index[i + 2]], piecesPerEdge, m_pieces);
    }
    SDL_RenderGeometry(m_renderer, texture, m_pieces.data(), int(m_pieces.size()), nullptr, 0);
}

} // namespace Engine
