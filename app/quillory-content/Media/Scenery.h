#pragma once
// A composed landscape, independent of resolution: where the sun, ridges, water, trees, stars,
// clouds, birds and leaves are, and their colours. Horizontal positions are fractions of the
// width (u), vertical ones and sizes fractions of the height (v), measured downwards.
#include "Media/PictureTheme.h"
#include "Media/Rgb.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Quillory::ContentMedia {

enum class RidgeShape {
    Rolling, // smooth sum of slow waves
    Peaks,   // sharp summits from folded waves
    Dune,    // long windward slopes up to sharp crests
    Swell,   // low, quick waves of the sea
};

struct RidgeWave {
    float frequency; // cycles across the width
    float phase;     // in cycles
    float weight;
};

struct Ridge {
    RidgeShape shape = RidgeShape::Rolling;
    float base = 0.7f;      // mean height of the crest line
    float amplitude = 0.1f; // how far the crest rises above (and falls below) its base
    std::array<RidgeWave, 4> waves{};
    bool onlyRises = false; // flat where the waves dip: an island on the horizon
    Rgb top;                // at the crest
    Rgb bottom;             // gradientDepth below the crest and further down
    float gradientDepth = 0.2f;
    float shading = 0.1f; // how much the slope facing the sun is lighter
    Rgb rimColour;        // light caught along the crest
    float rim = 0.3f;
    float rimWidth = 0.006f;
    bool sunlitRim = true;  // the rim is brightest where the slope faces the sun
    float floor = 1.0f;     // the ridge ends here (at the water of a lake)
    bool reflected = false; // mirrored in the water

    // Height of the crest at u.
    float CrestAt(float u) const;
};

struct Sun {
    float u = 0.5f;
    float v = 0.3f;
    float radius = 0.06f;
    float glowRadius = 0.12f;
    int rayCount = 0; // no rays when 0
    float rayPhase = 0.0f;
    float rayStrength = 0.0f;
    float crescent = 0.0f; // 0 for a full disc; the moon's shadow offset otherwise
    float crescentAngle = 0.0f;
};

struct CloudPuff {
    float du, dv; // from the cloud's centre
    float radius;
};

struct Cloud {
    float u, v; // centre of its flat base
    float softness;
    float alpha;
    std::vector<CloudPuff> puffs;
};

struct Water {
    float v = 1.0f; // the waterline; none when 1
    Rgb colour;
    float ripple = 0.05f;
    float glitter = 0.5f;
};

struct Tree {
    float u;
    float height;
    Flora kind;
    Rgb colour;
    Rgb highlight;
};

struct Star {
    float u, v;
    float size;
    float brightness;
    bool twinkle;
};

struct Bird {
    float u, v;
    float span;
    float lift; // wing tips above (positive) or below the body
};

struct Leaf {
    float u, v;   // centre
    float angle;  // radians, along its midrib
    float length; // in v units
    float width;
    Rgb colour;
    Rgb tip;
};

struct StemSegment {
    float u0, v0, u1, v1;
    float thickness;
};

struct Scenery {
    Landscape landscape = Landscape::Hills;
    bool night = false;
    Rgb skyTop, skyHorizon, glow, sunColour, starColour;
    float horizon = 0.6f; // where the sky meets the land or water
    Sun sun;
    std::vector<Cloud> clouds;
    Rgb cloudColour;
    std::vector<Star> stars;
    std::vector<Ridge> ridges;            // far to near
    std::size_t ridgesBehindWater = 0;    // ridges[0..this) are behind the water
    std::vector<std::vector<Tree>> trees; // per ridge
    Water water;
    std::vector<Bird> birds;
    Rgb birdColour;
    std::vector<StemSegment> stems;
    Rgb stemColour;
    std::vector<Leaf> leaves; // in front of everything
    float vignette = 0.08f;
};

// The aspect (width / height) keeps round things round and spreads things over wide pictures.
Scenery ComposeScenery(const PictureTheme& theme, uint32_t seed, float aspect);

} // namespace Quillory::ContentMedia
