#pragma once
// Colours as the picture renderer mixes them: floating-point sRGB channels in 0..1.
#include <algorithm>
#include <cstdint>

namespace Quillory::ContentMedia {

struct Rgb {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    static constexpr Rgb Hex(uint32_t rrggbb) {
        return {static_cast<float>((rrggbb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rrggbb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rrggbb & 0xFF) / 255.0f};
    }

    friend constexpr Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
    friend constexpr Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
    friend constexpr Rgb operator*(Rgb a, float s) { return {a.r * s, a.g * s, a.b * s}; }
    friend constexpr Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
    friend constexpr bool operator==(Rgb a, Rgb b) = default;
};

// t = 0 gives a, t = 1 gives b.
constexpr Rgb Mix(Rgb a, Rgb b, float t) {
    return a + (b - a) * t;
}

// Adds light the way a glow does: bright parts saturate instead of overflowing.
constexpr Rgb Screen(Rgb base, Rgb light, float amount) {
    const auto channel = [amount](float x, float y) {
        return 1.0f - (1.0f - x) * (1.0f - y * amount);
    };
    return {channel(base.r, light.r), channel(base.g, light.g), channel(base.b, light.b)};
}

constexpr Rgb Clamped(Rgb c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f)};
}

} // namespace Quillory::ContentMedia
