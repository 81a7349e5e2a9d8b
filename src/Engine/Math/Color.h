/*
 * A colour value with packed-hex constructors, tinting by component-wise product and blending; the
 * default is opaque white, which leaves a colour unchanged when multiplied.
 */
#pragma once
#include <cstdint>

namespace Engine {

// Linear RGBA with components from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    // 0xRRGGBB or 0xRRGGBBAA, as colours are written in the design notes.
    static constexpr Color FromHex(std::uint32_t rgb) {
        // 0xFF8000 gives red 1, green 128 / 255 (about 0.5), blue 0; bits above the lowest 24 are
        // ignored.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                1};
    }
    static constexpr Color FromHexWithAlpha(std::uint32_t rgba) {
        // Needs all eight digits: 0xFF8000 is read here as 0x00FF8000, so red is 0, green 1 and
        // alpha 0.
        return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f,
                ((rgba >> 8) & 0xFF) / 255.0f, (rgba & 0xFF) / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

} // namespace Engine
