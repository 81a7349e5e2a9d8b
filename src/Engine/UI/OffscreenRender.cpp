/*
 * Renders a subtree into a texture through the headless backend. The walk over the subtree appends
 * each visible mesh to a draw list, the backend rasterises the list at the enlarged size, and the
 * frame is then averaged down and converted to straight alpha. Failure to get a texture at either
 * stage ends in a null result.
 */
#include "Engine/UI/OffscreenRender.h"

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/UI/CanvasWalk.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Averages n × n blocks of premultiplied pixels.
std::shared_ptr<Texture> Downsample(const Texture& source, int n, int width, int height) {
    auto target = Texture::Create(width, height);
    if (!target)
        return nullptr;
    // Averaging works on premultiplied values, so fully transparent pixels add no colour to an
    // edge. Adding half the count rounds to nearest: with n = 2, a sum of 10 gives (10 + 2) / 4 =
    // 3.
    const int count = n * n;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* out = target->Pixels() + y * target->PitchInPixels();
        for (int x = 0; x < width; ++x) {
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < n; ++dy) {
                const std::uint32_t* in =
                    source.Pixels() + (y * n + dy) * source.PitchInPixels() + x * n;
                for (int dx = 0; dx < n; ++dx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += (in[dx] >> (8 * c)) & 0xFF;
            }
            std::uint32_t p = 0;
            for (int c = 0; c < 4; ++c)
                p |= ((sum[c] + count / 2) / count) << (8 * c);
            out[x] = p;
        }
    }
    return target;
}

// The renderer blends onto a transparent ground, which leaves colours multiplied by the alpha
// gathered so far; textures are drawn with straight alpha, so divide it back out.
void Unpremultiply(Texture& texture) {
    for (int y = 0; y < texture.Height(); ++y) {
        std::uint32_t* row = texture.Pixels() + y * texture.PitchInPixels();
        for (int x = 0; x < texture.Width(); ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Zero alpha has no colour to recover and would divide by zero; at 255 the division
            // changes nothing.
            if (a == 0 || a == 255)
                continue;
            auto channel = [&](int shift) {
                // A stored 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128. Rounding in the
                // blend can leave a channel above its alpha, so the result is capped before it
                // could spill into the next channel.
                std::uint32_t c = (((p >> shift) & 0xFF) * 255 + a / 2) / a;
                return std::min<std::uint32_t>(c, 255) << shift;
            };
            row[x] = (a << 24) | channel(16) | channel(8) | channel(0);
        }
    }
    texture.MarkChanged();
}

} // namespace

std::shared_ptr<Texture> RenderToTexture(Object& root, Vector2 size, float pixelsPerUnit,
                                         int supersampling) {
    // A factor below 1 counts as 1, meaning no supersampling.
    const int n = std::max(supersampling, 1);
    const int width = int(std::lround(size.x * pixelsPerUnit));
    const int height = int(std::lround(size.y * pixelsPerUnit));
    if (width <= 0 || height <= 0 || !root.ActiveInHierarchy())
        return nullptr;
    // The enlarged scale also goes to the meshes as their canvas scale, so they are built for the
    // pixels they are actually drawn at.
    const float scale = pixelsPerUnit * float(n);
    DrawList list;
    list.Begin({float(width * n), float(height * n)}, Color::Clear());
    CanvasNode top;
    top.canvasScale = scale;
    auto draw = [&](const CanvasNode& node) {
        // Nodes without a graphic still pass through the walk but have nothing to draw.
        if (!node.graphic || node.alpha <= 0)
            return;
        const Mesh& mesh = node.graphic->CurrentMesh(node.rect, node.canvasScale);
        Color tint = node.graphic->DrawTint();
        tint.a *= node.alpha;
        if (mesh.Empty() || tint.a <= 0)
            return;
        list.Append(mesh, node.world, tint, node.clip, node.graphic->SnapsToPixels());
    };
    detail::WalkObject(root, Rect{0, 0, size.x, size.y}, Affine2D::Scaling({scale, scale}), top,
                       draw);
    HeadlessBackend backend(width * n, height * n);
    backend.Render(list);
    auto texture = backend.CopyFrame();
    // Downsampling must precede Unpremultiply, because averaging straight colours would let nearly
    // transparent pixels count as much as opaque ones.
    if (texture && n > 1)
        texture = Downsample(*texture, n, width, height);
    if (texture)
        Unpremultiply(*texture);
    return texture;
}

} // namespace Engine
