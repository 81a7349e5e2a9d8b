#pragma once
// How colours look to people with the common colour-vision deficiencies, and how far apart two
// colours look: the simulation of Machado, Oliveira and Fernandes (2009) at full severity, in
// linear sRGB, and the CIEDE2000 colour difference in CIELAB (D65).
#include "Engine/Math/Color.h"

#include <array>
#include <span>
#include <string>

namespace TestSupport::ColourVision {

enum class Vision { Typical, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> k_visions = {Vision::Typical, Vision::Protanopia,
                                                    Vision::Deuteranopia, Vision::Tritanopia};
std::string NameOf(Vision vision);

struct Lab {
    double L, a, b;
};

// The sRGB colour (its alpha ignored) as seen with that vision, in CIELAB.
Lab Seen(Engine::Color colour, Vision vision);
double DeltaE2000(const Lab& x, const Lab& y);

struct Closest {
    double distance;
    std::size_t first, second; // the pair
};
// The two colours of the palette that look closest with that vision.
Closest ClosestPair(std::span<const Engine::Color> palette, Vision vision);

} // namespace TestSupport::ColourVision
