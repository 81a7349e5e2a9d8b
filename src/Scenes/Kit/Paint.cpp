/*
 * Renders a square sprite from a colour function by sampling it inside each texel and packing the
 * averages into a new texture.
 */
#include "Scenes/Kit/Paint.h"

#include "Engine/Render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Halvane::Quillory::Kit {

// The function is called only before the return, so it may refer to the caller's locals. The
// result is null when the texture cannot be created.
std::shared_ptr<Engine::Sprite> Paint(int side,
                                      const std::function<Engine::Color(float x, float y)>& at) {
    constexpr int k_samples = 4;
    auto texture = Engine::Texture::Create(side, side);
    if (!texture)
        return nullptr;
    for (int ty = 0; ty < side; ++ty) {
        std::uint32_t* row = texture->Pixels() + ty * texture->PitchInPixels();
        for (int tx = 0; tx < side; ++tx) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < k_samples; ++sy)
                for (int sx = 0; sx < k_samples; ++sx) {
                    Engine::Color c = at((tx + (sx + 0.5f) / k_samples) / side,
                                         (ty + (sy + 0.5f) / k_samples) / side);
                    // Weighted by alpha, so that clear samples do not darken an edge: eight opaque
                    // red and eight clear samples give r = 8 and a = 8, so red stays 255 while
                    // alpha 0.5 is stored as 128.
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            auto byte = [](float v) {
                return std::uint32_t(std::lround(std::clamp(v, 0.f, 1.f) * 255));
            };
            float n = float(k_samples * k_samples);
            float alpha = a / n;
            // Colours without their alpha, as the other pictures of the engine keep them.
            float unpremultiply = a > 0 ? 1 / a : 0;
            row[tx] = byte(alpha) << 24 | byte(r * unpremultiply) << 16 |
                      byte(g * unpremultiply) << 8 | byte(b * unpremultiply);
        }
    }
    texture->MarkChanged();
    return Engine::Sprite::FromTexture(texture);
}

} // namespace Halvane::Quillory::Kit
