// Composition of a scene from a theme and a seed:
//   palette    - the theme's colours, turned a little in hue per seed
//   ridges     - crest shapes and the layers of each kind of landscape
//   sky        - sun or moon, rays, clouds, stars, birds
//   vegetation - trees on ridges, leafy sprigs, drifting leaves
#include "Media/Scenery.h"

#include "Media/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillory::ContentMedia {

namespace {

constexpr float k_pi = std::numbers::pi_v<float>;

float Fraction(float x) {
    return x - std::floor(x);
}

// ---- palette --------------------------------------------------------------------------------

// Turns a colour about the grey axis, keeping its brightness.
Rgb RotateHue(Rgb c, float degrees) {
    const float a = degrees * k_pi / 180.0f;
    const float cosA = std::cos(a);
    const float sinA = std::sin(a);
    const float third = 1.0f / 3.0f;
    const float root = std::sqrt(third);
    const float m0 = cosA + (1.0f - cosA) * third;
    const float m1 = third * (1.0f - cosA) - root * sinA;
    const float m2 = third * (1.0f - cosA) + root * sinA;
    return Clamped({c.r * m0 + c.g * m1 + c.b * m2, c.r * m2 + c.g * m0 + c.b * m1,
                    c.r * m1 + c.g * m2 + c.b * m0});
}

struct Palette {
    Rgb skyTop, skyHorizon, sun, glow, landFar, landNear, water, accent;
};

Palette VariedPalette(const PictureTheme& theme, Random& random) {
    const auto hue = static_cast<float>(random.Range(-11.0, 11.0));
    const auto turn = [hue](Rgb c) { return RotateHue(c, hue); };
    // The sky leans a little warmer or cooler from picture to picture.
    const auto warmth = static_cast<float>(random.Range(-0.06, 0.06));
    const Rgb warm = {1.0f + warmth, 1.0f, 1.0f - warmth};
    return {Clamped(turn(theme.skyTop) * warm),
            Clamped(turn(theme.skyHorizon) * warm),
            theme.sun,
            Clamped(turn(theme.glow) * warm),
            turn(theme.landFar),
            turn(theme.landNear),
            turn(theme.water),
            turn(theme.accent)};
}

// ---- ridges ---------------------------------------------------------------------------------

// Slow waves carry most of the weight, quicker ones add detail.
std::array<RidgeWave, 4> Waves(Random& random, float lowest, float detail) {
    std::array<RidgeWave, 4> waves{};
    float frequency = lowest;
    float weight = 1.0f;
    for (RidgeWave& wave : waves) {
        wave = {frequency * static_cast<float>(random.Range(0.8, 1.25)),
                static_cast<float>(random.Unit()), weight};
        frequency *= 2.2f;
        weight *= detail;
    }
    return waves;
}

struct LayerLook {
    Rgb colour;
    Rgb horizon; // haze colour that far layers fade towards
    float haze;  // 0 near .. 1 far
};

// Far layers take on the colour of the air; every layer is lighter at its crest.
void Paint(Ridge& ridge, const LayerLook& look, Rgb rimColour) {
    const Rgb body = Mix(look.colour, look.horizon, 0.45f * look.haze);
    ridge.top = Mix(body, look.horizon, 0.12f + 0.15f * look.haze);
    ridge.bottom = body * (0.9f + 0.06f * look.haze);
    ridge.rimColour = rimColour;
}

Ridge MakeRidge(Random& random, RidgeShape shape, float base, float amplitude) {
    Ridge ridge;
    ridge.shape = shape;
    ridge.base = base;
    ridge.amplitude = amplitude;
    switch (shape) {
    case RidgeShape::Rolling:
        ridge.waves = Waves(random, static_cast<float>(random.Range(0.5, 1.0)), 0.38f);
        break;
    case RidgeShape::Peaks:
        ridge.waves = Waves(random, static_cast<float>(random.Range(0.8, 1.4)), 0.55f);
        ridge.shading = 0.16f;
        break;
    case RidgeShape::Dune:
        ridge.waves = Waves(random, static_cast<float>(random.Range(0.8, 1.5)), 0.3f);
        ridge.shading = 0.22f;
        break;
    case RidgeShape::Swell:
        ridge.waves = Waves(random, static_cast<float>(random.Range(1.5, 2.5)), 0.25f);
        ridge.shading = 0.0f;
        ridge.sunlitRim = false;
        break;
    }
    return ridge;
}

float Triangle(float x) {
    return 1.0f - 4.0f * std::abs(Fraction(x) - 0.5f);
} // -1 .. 1, peaks at 0.5

// A dune's profile: a long rise to the crest, a short steep fall on the lee side.
float DuneProfile(float x) {
    const float s = Fraction(x);
    constexpr float crest = 0.72f;
    return s < crest ? 2.0f * std::pow(s / crest, 1.6f) - 1.0f
                     : 2.0f * std::pow((1.0f - s) / (1.0f - crest), 0.7f) - 1.0f;
}

} // namespace

float Ridge::CrestAt(float u) const {
    float sum = 0.0f;
    float total = 0.0f;
    for (const RidgeWave& wave : waves) {
        const float x = u * wave.frequency + wave.phase;
        float value = 0.0f;
        switch (shape) {
        case RidgeShape::Rolling:
        case RidgeShape::Swell:
            value = std::sin(2.0f * k_pi * x);
            break;
        case RidgeShape::Peaks:
            // A rounded massif with sharp summits on it.
            value = &wave == &waves[0] ? std::sin(2.0f * k_pi * x) : Triangle(x);
            break;
        case RidgeShape::Dune:
            value = &wave == &waves[0] ? DuneProfile(x) : std::sin(2.0f * k_pi * x);
            break;
        }
        sum += wave.weight * value;
        total += wave.weight;
    }
    float height = sum / total;
    if (onlyRises) {
        height = std::max(0.0f, height * 2.0f - 0.6f);
    }
    return base - amplitude * height;
}

namespace {

class Composer {
public:
    Composer(const PictureTheme& theme, uint32_t seed, float aspect)
        : m_theme(theme), m_random(Mix64(seed, theme.name)), m_aspect(aspect),
          m_palette(VariedPalette(theme, m_random)) {}

    Scenery Compose() {
        m_scene.landscape = m_theme.landscapes[m_random.Index(m_theme.landscapes.size())];
        m_scene.night = m_theme.night;
        m_scene.skyTop = m_palette.skyTop;
        m_scene.skyHorizon = m_palette.skyHorizon;
        m_scene.glow = m_palette.glow;
        m_scene.sunColour = m_palette.sun;
        m_scene.starColour = Mix(m_palette.sun, Rgb{1, 1, 1}, 0.5f);
        m_scene.cloudColour = m_theme.night ? Mix(m_palette.skyHorizon, m_palette.skyTop, 0.3f)
                                            : Mix(m_palette.skyHorizon, Rgb{1, 1, 1}, 0.55f);
        m_scene.birdColour = Mix(Rgb::Hex(0x2B2F4C), m_palette.skyTop, 0.25f);
        m_scene.vignette = static_cast<float>(m_random.Range(0.05, 0.11));
        switch (m_scene.landscape) {
        case Landscape::Hills:
            ComposeHills();
            break;
        case Landscape::Mountains:
            ComposeMountains();
            break;
        case Landscape::Lake:
            ComposeLake();
            break;
        case Landscape::Sea:
            ComposeSea();
            break;
        case Landscape::Dunes:
            ComposeDunes();
            break;
        }
        m_scene.trees.resize(m_scene.ridges.size());
        PlantTrees();
        ComposeSky();
        ComposeLeaves();
        return std::move(m_scene);
    }

private:
    static uint64_t Mix64(uint32_t seed, std::string_view name) {
        uint64_t hash = 1469598103934665603ull; // FNV-1a of the name keeps themes apart
        for (char c : name) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        return hash ^ (static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ull);
    }

    float Range(double low, double high) { return static_cast<float>(m_random.Range(low, high)); }

    LayerLook Look(float nearness) const {
        return {Mix(m_palette.landFar, m_palette.landNear, nearness), m_palette.skyHorizon,
                1.0f - nearness};
    }

    Rgb Rim() const { return m_theme.night ? m_palette.glow : m_palette.sun; }

    // Layers of land from just below the horizon to the bottom edge, farthest first.
    void AddLandLayers(RidgeShape shape, int count, float firstBase, float lastBase,
                       float amplitudeFar, float amplitudeNear, float nearnessFrom = 0.0f,
                       float nearnessTo = 1.0f) {
        for (int i = 0; i < count; ++i) {
            const float t =
                count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
            const float base = firstBase + (lastBase - firstBase) * std::pow(t, 1.25f);
            const float amplitude =
                (amplitudeFar + (amplitudeNear - amplitudeFar) * t) * Range(0.8, 1.2);
            Ridge ridge = MakeRidge(m_random, shape, base, amplitude);
            Paint(ridge, Look(nearnessFrom + (nearnessTo - nearnessFrom) * t), Rim());
            ridge.rim = 0.45f - 0.25f * t;
            m_scene.ridges.push_back(ridge);
        }
    }

    void ComposeHills() {
        m_scene.horizon = Range(0.5, 0.62);
        const int layers = 3 + static_cast<int>(m_random.Index(3));
        const float nearest = Range(0.86, 0.93);
        const float farAmplitude = Range(0.03, 0.06);
        const float nearAmplitude = Range(0.05, 0.1);
        AddLandLayers(RidgeShape::Rolling, layers, m_scene.horizon + 0.03f, nearest, farAmplitude,
                      nearAmplitude);
    }

    void ComposeMountains() {
        m_scene.horizon = Range(0.5, 0.6);
        const int ranges = 1 + static_cast<int>(m_random.Index(2));
        const float farAmplitude = Range(0.14, 0.22);
        const float nearAmplitude = Range(0.1, 0.16);
        AddLandLayers(RidgeShape::Peaks, ranges, m_scene.horizon - 0.02f, m_scene.horizon + 0.06f,
                      farAmplitude, nearAmplitude, 0.0f, 0.5f);
        for (std::size_t i = 0; i < m_scene.ridges.size(); ++i) {
            // Thin mist lies over the ranges, lighter at their feet.
            Ridge& range = m_scene.ridges[i];
            range.bottom = Mix(range.bottom, m_palette.skyHorizon, 0.35f);
            range.gradientDepth = 0.26f;
            range.rim = 0.6f;
        }
        const int hills = 1 + static_cast<int>(m_random.Index(2));
        const float firstHill = Range(0.74, 0.8);
        const float lastHill = Range(0.88, 0.93);
        AddLandLayers(RidgeShape::Rolling, hills, firstHill, lastHill, 0.035f, 0.05f, 0.45f);
    }

    void ComposeLake() {
        const float waterline = Range(0.58, 0.66);
        m_scene.horizon = waterline;
        const RidgeShape shape = m_random.Chance(0.6) ? RidgeShape::Peaks : RidgeShape::Rolling;
        const int ranges = 1 + static_cast<int>(m_random.Index(2));
        AddLandLayers(shape, ranges, waterline - 0.09f, waterline - 0.02f,
                      shape == RidgeShape::Peaks ? 0.16f : 0.07f,
                      shape == RidgeShape::Peaks ? 0.1f : 0.05f, 0.25f, 0.6f);
        for (Ridge& ridge : m_scene.ridges) {
            ridge.floor = waterline;
            ridge.reflected = true;
        }
        m_scene.ridgesBehindWater = m_scene.ridges.size();
        AddWater(waterline);
        if (m_random.Chance(0.8)) {
            const float shore = Range(0.89, 0.95);
            AddLandLayers(RidgeShape::Rolling, 1, shore, shore, 0.03f, 0.04f, 0.9f);
        }
    }

    void ComposeSea() {
        m_scene.horizon = Range(0.5, 0.6);
        if (m_random.Chance(0.45)) {
            // A far island or headland, low on the horizon.
            Ridge island =
                MakeRidge(m_random, RidgeShape::Rolling, m_scene.horizon, Range(0.05, 0.09));
            island.onlyRises = true;
            island.floor = m_scene.horizon;
            island.reflected = true;
            Paint(island, Look(0.2f), Rim());
            m_scene.ridges.push_back(island);
            m_scene.ridgesBehindWater = 1;
        }
        AddWater(m_scene.horizon);
        const int swells = 2 + static_cast<int>(m_random.Index(2));
        const bool shore = m_random.Chance(0.5);
        const float lastSwell = shore ? Range(0.82, 0.86) : Range(0.88, 0.93);
        for (int i = 0; i < swells; ++i) {
            const float t = static_cast<float>(i + 1) / static_cast<float>(swells);
            const float base = m_scene.horizon + 0.1f + (lastSwell - m_scene.horizon - 0.1f) * t;
            Ridge swell =
                MakeRidge(m_random, RidgeShape::Swell, base, Range(0.008, 0.016) * (0.6f + t));
            const Rgb deep =
                Mix(m_palette.water, m_palette.landNear, 0.1f + 0.25f * t) * (0.97f - 0.1f * t);
            Paint(swell, {deep, m_palette.skyHorizon, 0.5f * (1.0f - t)}, Rgb{1, 1, 1});
            // The face of a swell mirrors the sky; its trough is the deep colour of the water.
            swell.top = Mix(swell.top, m_palette.skyHorizon, 0.35f);
            swell.gradientDepth = 0.08f;
            swell.rim = 0.5f;
            swell.rimWidth = 0.004f;
            m_scene.ridges.push_back(swell);
        }
        if (shore) {
            Ridge sand = MakeRidge(m_random, RidgeShape::Rolling, Range(0.92, 0.96), 0.025f);
            const Rgb sandColour = Mix(m_palette.glow, m_palette.landFar, 0.35f) * 0.97f;
            Paint(sand, {sandColour, m_palette.skyHorizon, 0.1f}, Rgb{1, 1, 1});
            sand.rim = 0.35f;
            m_scene.ridges.push_back(sand);
        }
    }

    void ComposeDunes() {
        m_scene.horizon = Range(0.52, 0.62);
        const int dunes = 3 + static_cast<int>(m_random.Index(2));
        const float nearest = Range(0.85, 0.92);
        const float nearAmplitude = Range(0.07, 0.11);
        AddLandLayers(RidgeShape::Dune, dunes, m_scene.horizon + 0.02f, nearest, 0.04f,
                      nearAmplitude);
        for (Ridge& dune : m_scene.ridges) {
            dune.rim = 0.5f;
            dune.gradientDepth = 0.12f;
        }
    }

    void AddWater(float waterline) {
        m_scene.water.v = waterline;
        m_scene.water.colour = m_palette.water;
        m_scene.water.ripple = Range(0.03, 0.07);
        m_scene.water.glitter = m_theme.night ? 0.35f : Range(0.4, 0.8);
    }

    // ---- sky ----------------------------------------------------------------------------------

    void ComposeSky() {
        Sun& sun = m_scene.sun;
        const bool lowSun = m_scene.water.v < 1.0f || m_scene.landscape == Landscape::Dunes;
        sun.u = Range(0.22, 0.78);
        if (m_theme.night) {
            sun.v = Range(0.12, m_scene.horizon - 0.25);
            sun.radius = Range(0.035, 0.05);
            sun.glowRadius = sun.radius * 2.2f;
            if (m_random.Chance(0.6)) {
                sun.crescent = Range(0.35, 0.55);
                sun.crescentAngle = Range(-2.4, -0.8);
            }
        } else {
            sun.v =
                lowSun ? m_scene.horizon - Range(0.08, 0.26) : Range(0.2, m_scene.horizon - 0.12);
            sun.radius = Range(0.045, 0.075);
            sun.glowRadius = sun.radius * Range(2.2, 3.2);
            if (m_random.Chance(0.6)) {
                sun.rayCount = 8 + static_cast<int>(m_random.Index(9));
                sun.rayPhase = Range(0, 1);
                sun.rayStrength = Range(0.12, 0.22);
            }
        }
        const int clouds = static_cast<int>(m_random.Index(m_theme.night ? 2 : 4));
        for (int i = 0; i < clouds; ++i) {
            Cloud cloud;
            cloud.u = Range(-0.1, 1.1);
            cloud.v = Range(0.14, m_scene.horizon - 0.1);
            cloud.softness = Range(0.006, 0.012);
            cloud.alpha = m_theme.night ? Range(0.25, 0.4) : Range(0.55, 0.85);
            // Overlapping puffs, tallest in the middle, along a flat base.
            const int puffs = 4 + static_cast<int>(m_random.Index(4));
            const float width = Range(0.16, 0.3);
            const float size = Range(0.035, 0.055);
            for (int p = 0; p < puffs; ++p) {
                const float along =
                    (static_cast<float>(p) + 0.5f) / static_cast<float>(puffs) - 0.5f;
                const float radius =
                    size * (0.55f + 0.45f * std::cos(k_pi * along)) * Range(0.8, 1.15);
                cloud.puffs.push_back({along * width, -radius * Range(0.35, 0.6), radius});
            }
            m_scene.clouds.push_back(cloud);
        }
        if (m_theme.night) {
            const int stars = 140 + static_cast<int>(m_random.Index(80));
            for (int i = 0; i < stars; ++i) {
                const float v =
                    static_cast<float>(std::pow(m_random.Unit(), 1.4)) * m_scene.horizon;
                const bool bright = m_random.Chance(0.06);
                m_scene.stars.push_back({Range(0, 1), v,
                                         bright ? Range(0.0018, 0.0026) : Range(0.0007, 0.0016),
                                         Range(0.45, 1.0), bright});
            }
        } else if (m_random.Chance(0.35)) {
            const int birds = 2 + static_cast<int>(m_random.Index(4));
            const float u = Range(0.15, 0.85);
            const float v = Range(0.15, m_scene.horizon - 0.15);
            for (int i = 0; i < birds; ++i) {
                m_scene.birds.push_back({u + Range(-0.12, 0.12), v + Range(-0.06, 0.06),
                                         Range(0.018, 0.03), Range(-0.3, 0.5)});
            }
        }
    }

    // ---- vegetation ---------------------------------------------------------------------------

    void PlantTrees() {
        if (m_theme.flora == Flora::None) {
            return;
        }
        // Trees grow on the land ridges in front of the water and on the nearer hills.
        for (std::size_t r = m_scene.ridgesBehindWater; r < m_scene.ridges.size(); ++r) {
            const Ridge& ridge = m_scene.ridges[r];
            const float nearness =
                static_cast<float>(r + 1) / static_cast<float>(m_scene.ridges.size());
            if (ridge.shape != RidgeShape::Rolling || nearness < 0.45f || !m_random.Chance(0.75)) {
                continue;
            }
            const int groups = 1 + static_cast<int>(m_random.Index(3));
            for (int g = 0; g < groups; ++g) {
                const float centre = Range(0.05, 0.95);
                const int count = m_theme.flora == Flora::Conifers
                                      ? 3 + static_cast<int>(m_random.Index(8))
                                      : 1 + static_cast<int>(m_random.Index(4));
                const float size = Range(0.035, 0.07) * (0.5f + 0.6f * nearness);
                for (int i = 0; i < count; ++i) {
                    Tree tree;
                    tree.u = centre +
                             Range(-0.5, 0.5) * size * static_cast<float>(count) * 0.55f / m_aspect;
                    tree.height = size * Range(0.7, 1.25);
                    tree.kind = m_theme.flora;
                    const Rgb wood = ridge.bottom * 0.82f;
                    tree.colour = m_theme.flora == Flora::Blossoms
                                      ? Mix(m_palette.accent, wood, 0.15f)
                                      : wood;
                    tree.highlight = Mix(tree.colour, m_palette.sun, m_theme.night ? 0.08f : 0.22f);
                    m_scene.trees[r].push_back(tree);
                }
            }
            // Smaller trees stand behind bigger ones.
            std::sort(m_scene.trees[r].begin(), m_scene.trees[r].end(),
                      [](const Tree& a, const Tree& b) { return a.height < b.height; });
        }
    }

    void ComposeLeaves() {
        if (!m_theme.leaves) {
            return;
        }
        const Rgb green = m_palette.landNear * 0.85f;
        if (m_random.Chance(0.55)) {
            AddSprig(green);
        } else if (m_random.Chance(0.6)) {
            const int count = 5 + static_cast<int>(m_random.Index(8));
            for (int i = 0; i < count; ++i) {
                const float length = Range(0.014, 0.026);
                const Rgb colour = Mix(m_palette.accent, green, Range(0.0, 0.35));
                m_scene.leaves.push_back({Range(0.05, 0.95), Range(0.1, m_scene.horizon + 0.1),
                                          Range(0, 2 * k_pi), length, length * 0.5f, colour,
                                          Mix(colour, m_palette.sun, 0.3f)});
            }
        }
    }

    // A leafy stem reaching into the picture from a top corner.
    void AddSprig(Rgb green) {
        const bool left = m_random.Chance(0.5);
        const float side = left ? 1.0f : -1.0f;
        float u = left ? -0.02f : 1.02f;
        float v = Range(-0.02, 0.12);
        float angle = left ? Range(0.15, 0.6) : k_pi - Range(0.15, 0.6);
        const float bend = Range(0.12, 0.25) * side;
        const int segments = 9;
        const float step = Range(0.028, 0.04);
        m_scene.stemColour = green * 0.8f;
        for (int i = 0; i < segments; ++i) {
            const float t = static_cast<float>(i) / segments;
            const float u1 = u + std::cos(angle) * step / m_aspect;
            const float v1 = v + std::sin(angle) * step;
            m_scene.stems.push_back({u, v, u1, v1, 0.006f * (1.0f - 0.7f * t)});
            // A pair of leaves at every joint after the first, smaller towards the tip.
            if (i > 0) {
                for (float flank : {-1.0f, 1.0f}) {
                    const float length = Range(0.05, 0.07) * (1.0f - 0.45f * t);
                    const float leafAngle = angle + flank * Range(0.6, 0.9);
                    const Rgb colour = Mix(green, m_palette.accent, Range(0.0, 0.25));
                    m_scene.leaves.push_back({u + std::cos(leafAngle) * length * 0.5f / m_aspect,
                                              v + std::sin(leafAngle) * length * 0.5f, leafAngle,
                                              length, length * 0.42f, colour,
                                              Mix(colour, m_palette.sun, 0.35f)});
                }
            }
            u = u1;
            v = v1;
            angle += bend;
        }
        // The stem ends in one leaf pointing onwards.
        const float length = Range(0.045, 0.06);
        m_scene.leaves.push_back({u + std::cos(angle) * length * 0.45f / m_aspect,
                                  v + std::sin(angle) * length * 0.45f, angle, length,
                                  length * 0.42f, green, Mix(green, m_palette.sun, 0.35f)});
    }

    const PictureTheme& m_theme;
    Random m_random;
    float m_aspect;
    Palette m_palette;
    Scenery m_scene;
};

} // namespace

Scenery ComposeScenery(const PictureTheme& theme, uint32_t seed, float aspect) {
    return Composer(theme, seed, aspect).Compose();
}

} // namespace Quillory::ContentMedia
