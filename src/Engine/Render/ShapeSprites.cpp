#include "Engine/Render/ShapeSprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <tuple>
#include <utility>

namespace Engine {

namespace {

std::mutex s_mutex;
// By radius, blur and outline thickness (0 for a filled shape).
std::map<std::tuple<int, int, int>, std::shared_ptr<Sprite>> s_cache;

// Signed distance from p to a rounded rectangle centred at the origin (negative inside).
float RoundedRectDistance(float px, float py, float halfWidth, float halfHeight, float radius) {
    float qx = std::abs(px) - halfWidth + radius;
    float qy = std::abs(py) - halfHeight + radius;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

// A sprite whose texels take alpha = coverage(distance to the shape's edge).
template <class Coverage>
std::shared_ptr<Sprite> MakeShape(int radius, int margin, int border, Coverage coverage) {
    int side = 2 * border + 2;
    auto texture = Texture::Create(side, side);
    if (!texture)
        return nullptr;
    float half = side / 2.0f - margin;
    for (int y = 0; y < side; ++y) {
        std::uint32_t* row = texture->Pixels() + y * texture->PitchInPixels();
        for (int x = 0; x < side; ++x) {
            float d = RoundedRectDistance(x + 0.5f - side / 2.0f, y + 0.5f - side / 2.0f, half,
                                          half, float(radius));
            float a = std::clamp(coverage(d), 0.0f, 1.0f);
            row[x] = (std::uint32_t(std::lround(a * 255)) << 24) | 0x00FFFFFFu;
        }
    }
    texture->MarkChanged();
    float b = float(border);
    auto sprite = Sprite::FromTexture(texture, {b, b, b, b});
    sprite->margin = float(margin);
    return sprite;
}

std::shared_ptr<Sprite> Cached(int radius, int blur, int thickness = 0) {
    std::lock_guard lock(s_mutex);
    auto& slot = s_cache[{radius, blur, thickness}];
    if (slot)
        return slot;
    if (thickness > 0) {
        // The band between the edge and thickness inside it, both edges one-texel ramps.
        constexpr int margin = 2;
        const float t = float(thickness);
        slot = MakeShape(radius, margin, margin + std::max({radius, thickness, 1}),
                         [t](float d) { return std::min(0.5f - d, 0.5f + d + t); });
    } else if (blur == 0) {
        // One texel of transparent margin beyond a one-texel ramp centred on the edge.
        constexpr int margin = 2;
        slot = MakeShape(radius, margin, margin + std::max(radius, 1),
                         [](float d) { return 0.5f - d; });
    } else {
        // The blur of an edge: the error function across the edge, sigma = blur / 4, so the
        // fade spans the blur width.
        int margin = (blur + 1) / 2 + 1;
        float sigma = std::max(blur / 4.0f, 0.5f);
        slot = MakeShape(radius, margin, margin + std::max(radius, blur), [sigma](float d) {
            return 0.5f * std::erfc(d / (sigma * std::numbers::sqrt2_v<float>));
        });
    }
    return slot;
}

int WholeTexels(float value, int limit) {
    if (!(value > 0))
        return 0;
    return std::min(int(std::lround(value)), limit);
}

} // namespace

std::shared_ptr<Sprite> ShapeSprites::RoundedRect(float radius) {
    return Cached(WholeTexels(radius, 1024), 0);
}

std::shared_ptr<Sprite> ShapeSprites::SoftShadow(float radius, float blur) {
    return Cached(WholeTexels(radius, 1024), std::max(WholeTexels(blur, 512), 1));
}

std::shared_ptr<Sprite> ShapeSprites::RoundedOutline(float radius, float thickness) {
    return Cached(WholeTexels(radius, 1024), 0, std::max(WholeTexels(thickness, 1024), 1));
}

void ShapeSprites::ClearCache() {
    std::lock_guard lock(s_mutex);
    s_cache.clear();
}

} // namespace Engine
