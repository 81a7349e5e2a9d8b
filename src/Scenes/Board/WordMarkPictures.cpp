/*
 * Registers one inline sprite for each word mark, painted from formulas rather than loaded.
 * Register walks the mark indices, takes the sprite's name from WordMark::SpriteName and its shape
 * from k_shapes, and has Kit::Paint ask for the colour of point after point. The shapes only
 * answer inside or outside; the colours are chosen in Register.
 */
#include "Scenes/Board/WordMarkPictures.h"

#include "Engine/UI/InlineSprites.h"
#include "Game/Board/WordMark.h"
#include "Scenes/Kit/Paint.h"
#include "Scenes/Style/Style.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace Halvane::Quillory::WordMarkPictures {

namespace {

constexpr int k_side = 64; // texels
constexpr float k_pi = std::numbers::pi_v<float>;

// Whether a point (from the badge's middle, y downwards, the badge's radius 0.5) lies in a
// shape; each shape spans about the same area.
using Shape = std::function<bool(float x, float y)>;

bool InTriangle(float x, float y, bool up) {
    if (!up)
        y = -y;
    // Apex at the top (y = -0.21), base at y = 0.15, half as wide as tall at the base.
    return y >= -0.21f && y <= 0.15f && std::abs(x) <= (y + 0.21f) * 0.62f;
}

// The angle is 0 straight up, so one point of the star faces up. The edge runs linearly between
// the radii: t = 0.25 gives 0.25 - 0.14 * 0.5 = 0.18.
bool InStar(float x, float y) {
    const float angle = std::atan2(x, -y);
    const float sector = 2 * k_pi / 5;
    const float t = std::fmod(std::abs(angle), sector) / sector; // 0 at a point, 0.5 between
    const float outer = 0.25f, inner = 0.11f;
    const float edge =
        t < 0.5f ? outer + (inner - outer) * (t * 2) : inner + (outer - inner) * (t * 2 - 1);
    // The distance is measured from 0.015 above the middle, which lifts the star by about one
    // texel of 64.
    return std::hypot(x, y + 0.015f) < edge;
}

bool InPlus(float x, float y) {
    constexpr float arm = 0.22f, half = 0.07f;
    return (std::abs(x) <= half && std::abs(y) <= arm) ||
           (std::abs(y) <= half && std::abs(x) <= arm);
}

// The position is the mark's index. A k_count above the number of entries would leave empty
// functions, which throw when called.
const Shape k_shapes[WordMark::k_count] = {
    [](float x, float y) { return std::hypot(x, y) <= 0.19f; },
    [](float x, float y) { return std::abs(x) <= 0.16f && std::abs(y) <= 0.16f; },
    [](float x, float y) { return InTriangle(x, y, true); },
    [](float x, float y) { return std::abs(x) + std::abs(y) <= 0.23f; },
    InStar,
    InPlus,
    [](float x, float y) { return InTriangle(x, y, false); },
    [](float x, float y) {
        // Turns the point by 45 degrees: (0.1, 0.1) becomes about (0.14, 0), inside an arm of the
        // plus.
        const float c = std::numbers::sqrt2_v<float> / 2;
        return InPlus(c * (x + y), c * (y - x));
    },
};

} // namespace

void Register() {
    for (int i = 0; i < WordMark::k_count; ++i) {
        const std::string name = WordMark::SpriteName(i);
        const Shape& shape = k_shapes[i];
        Engine::InlineSprites::Register(name, Kit::Paint(k_side, [&shape](float x, float y) {
                                            const float dx = x - 0.5f, dy = y - 0.5f;
                                            const float r = std::hypot(dx, dy);
                                            if (r > 0.48f)
                                                return Engine::Color(0, 0, 0, 0);
                                            // The shapes stay within about 0.27 of the middle, so
                                            // a ring of the back colour parts them from the rim.
                                            if (r > 0.41f || shape(dx, dy))
                                                return Style::Palette::WordMark;
                                            return Style::Palette::WordMarkBack;
                                        }));
    }
}

} // namespace Halvane::Quillory::WordMarkPictures
