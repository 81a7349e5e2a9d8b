// Composition of a scene from a theme and a seed:
//   palette    - the theme's colours, turned a little in hue per seed
//   ridges     - crest shapes and the layers of each kind of landscape
//   sky        - sun or moon, rays, clouds, stars, birds
//   vegetation - trees on ridges, leafy sprigs, drifting leaves
#include "Media/Scenery.h"

#include "Media/Random.h"
#include "Media/SceneMotifs.h"
#include "Media/Silhouette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace Quillory::ContentMedia {

namespace {

// The shape code measures phase and position in whole turns, so a wave is evaluated as sin(2 *
// k_pi * x) with x running from 0 to 1 per cycle.
constexpr float k_pi = std::numbers::pi_v<float>;

// Because it uses floor, the result lies in 0 .. 1 for negative x as well: -0.25 gives 0.75. The
// wave profiles rely on this to repeat without a seam.
float Fraction(float x) {
    return x - std::floor(x);
}

// ---- palette --------------------------------------------------------------------------------

// Turns a colour about the grey axis, keeping its brightness.
Rgb RotateHue(Rgb c, float degrees) {
    // This is a rotation matrix about the axis (1, 1, 1). m0 + m1 + m2 is 1, so a grey comes out
    // unchanged and the sum r + g + b is kept until the clamp. At 0 degrees m0 is 1 and the other
    // two are 0. Strong colours can leave the valid range when turned, which is why the result is
    // clamped.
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

// One hue angle is drawn for the whole palette, so the colours keep their relation to each other.
// The sun's colour is passed through untouched.
Palette VariedPalette(const PictureTheme& theme, Random& random) {
    const auto hue = static_cast<float>(random.Range(-16.0, 16.0));
    const auto turn = [hue](Rgb c) { return RotateHue(c, hue); };
    // The sky leans a little warmer or cooler from picture to picture.
    const auto warmth = static_cast<float>(random.Range(-0.06, 0.06));
    // Warmth trades red against blue and is applied to the sky colours and the glow, not to the
    // land. At 0.06 red is multiplied by 1.06 and blue by 0.94.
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

// The colours of a time of day, and how far each colour of a theme moves towards them; the sun
// is replaced (by the moon at night) and the accent kept.
struct Light {
    // The order of these fields matters because the constants below fill them by position. The sun
    // has no entry in amounts since it is replaced outright, so from the glow onwards the index
    // into amounts is one less than the position of the colour here.
    uint32_t skyTop, skyHorizon, sun, glow, landFar, landNear, water;
    std::array<float, 6> amounts; // sky top, horizon, glow, far land, near land, water
};

// Each amount is the share taken from the light. With 0.55 for the top of a dusk sky, 45 percent
// of the theme's own colour remains, so two themes still look different at the same hour.
Palette Relit(const Palette& own, const Light& light) {
    const auto& k = light.amounts;
    return {Mix(own.skyTop, Rgb::Hex(light.skyTop), k[0]),
            Mix(own.skyHorizon, Rgb::Hex(light.skyHorizon), k[1]),
            Rgb::Hex(light.sun),
            Mix(own.glow, Rgb::Hex(light.glow), k[2]),
            Mix(own.landFar, Rgb::Hex(light.landFar), k[3]),
            Mix(own.landNear, Rgb::Hex(light.landNear), k[4]),
            Mix(own.water, Rgb::Hex(light.water), k[5]),
            own.accent};
}

// Night: the sky deepens to blue, the land darkens under it, every colour keeping some of the
// theme's own hue.
constexpr Light k_night = {0x141833, 0x4A4A7E, 0xFFF4D8, 0x9C8BE0,
                           0x3E4070, 0x1C1F38, 0x2E3462, {0.84f, 0.74f, 0.66f, 0.78f, 0.8f, 0.74f}};
// Dusk: a violet sky over a rose horizon and warmer land.
constexpr Light k_dusk = {0x6C5BB8, 0xFFB08A, 0xFFE8C0, 0xFFB890,
                          0xB07A9A, 0x4A3058, 0xC08AA0, {0.55f, 0.55f, 0.55f, 0.4f, 0.4f, 0.35f}};

// Morning in a theme of night scenes: a pale sky, the land in the soft light of early day.
constexpr Light k_morning = {
    0x9DB8E8, 0xFFE6CE, 0xFFF8E6, 0xFFD9B0,
    0xB8C4DE, 0x5E6E96, 0x8FB0D8, {0.85f, 0.85f, 0.8f, 0.75f, 0.7f, 0.75f}};

// These are shares of a single draw, used when no motif of the verse fixes the time. Dusk takes 0
// to 0.3 and night 0.3 to 0.44. The remaining 0.56 keeps the theme's own time, except that a
// quarter of it becomes day in a theme of night scenes.
constexpr double k_duskChance = 0.3;
constexpr double k_nightChance = 0.14;

// A linear search is enough here, as a verse's motifs are a short list; an empty list gives false.
bool Contains(std::span<const Motif> motifs, Motif motif) {
    return std::find(motifs.begin(), motifs.end(), motif) != motifs.end();
}

// The time of day the verse asks for, the first of its sky motifs deciding; without one, the
// theme's own or, now and then, dusk.
TimeOfDay TimeFor(const PictureTheme& theme, std::span<const Motif> motifs, Random& random) {
    // The loop returns at the first motif that decides, so with Sun before Moon the scene is not a
    // night. Such a return takes no random draw, which means that the later draws of the scene
    // shift compared with a verse that has no sky motif.
    for (Motif motif : motifs) {
        switch (motif) {
        case Motif::Moon:
        case Motif::Stars:
            return TimeOfDay::Night;
        case Motif::Sun:
            // A theme of night scenes meets a verse about the sun halfway, at dusk, rather than
            // jumping to full day.
            return theme.night ? TimeOfDay::Dusk : TimeOfDay::Day;
        case Motif::Dawn:
            return TimeOfDay::Dusk;
        default:
            break;
        }
    }
    // The same draw is compared with both thresholds, so the chances add up as shares of one
    // whole. A second independent draw for night would give it less than its 0.14.
    const double draw = random.Unit();
    if (draw < k_duskChance) {
        return TimeOfDay::Dusk;
    }
    if (draw < k_duskChance + k_nightChance) {
        return TimeOfDay::Night;
    }
    // A theme of night scenes has its mornings too.
    if (theme.night && random.Chance(0.25)) {
        return TimeOfDay::Day;
    }
    return theme.night ? TimeOfDay::Night : TimeOfDay::Day;
}

// The season the verse asks for (snow: winter; blossom: spring; harvest and grapes: summer or
// autumn); without one, any.
Season SeasonFor(std::span<const Motif> motifs, Random& random) {
    // As with the time of day, the first motif that decides wins. Flowers followed by Snow
    // therefore gives spring or summer, not winter.
    for (Motif motif : motifs) {
        switch (motif) {
        case Motif::Snow:
            return Season::Winter;
        case Motif::Flowers:
        case Motif::Orchard:
            return random.Chance(0.6) ? Season::Spring : Season::Summer;
        case Motif::Wheat:
        case Motif::Vine:
            return random.Chance(0.5) ? Season::Summer : Season::Autumn;
        default:
            break;
        }
    }
    // The four values of Season are taken as 0 to 3 here and when their names are looked up, so a
    // new season needs a change in both places.
    return static_cast<Season>(random.Index(4));
}

// The land in the colours of its season: fresh greens in spring, warm ochre and rust in autumn,
// snow in winter; summer keeps the theme's own.
Palette InSeason(Palette palette, Season season) {
    // The season is blended in before the time of day is applied. Its colours therefore get the
    // same dusk or night treatment as the theme's own. The accent changes in spring and autumn,
    // when blossoms and leaves are coloured from it.
    switch (season) {
    case Season::Spring:
        palette.landNear = Mix(palette.landNear, Rgb::Hex(0x7FBF7A), 0.3f);
        palette.landFar = Mix(palette.landFar, Rgb::Hex(0xCFE8C4), 0.25f);
        palette.accent = Mix(palette.accent, Rgb::Hex(0xF7A1C4), 0.5f);
        break;
    case Season::Autumn:
        palette.landNear = Mix(palette.landNear, Rgb::Hex(0xB8662E), 0.4f);
        palette.landFar = Mix(palette.landFar, Rgb::Hex(0xE9B27C), 0.35f);
        palette.accent = Mix(palette.accent, Rgb::Hex(0xE8743B), 0.6f);
        break;
    case Season::Winter:
        palette.landNear = Mix(palette.landNear, Rgb::Hex(0xDDE6F0), 0.6f);
        palette.landFar = Mix(palette.landFar, Rgb::Hex(0xF1F4F9), 0.55f);
        palette.water = Mix(palette.water, Rgb::Hex(0xBFD3E6), 0.35f);
        break;
    case Season::Summer:
        break;
    }
    return palette;
}

// Nights range from deep ones to the blue hour, when the sky still holds some light.
Palette LitNight(Palette night, float lift) {
    // The order of these steps counts. The top of the sky moves towards the horizon colour before
    // that colour is itself changed, while the far land moves towards the new horizon so that it
    // still melts into the sky. With a lift of 0.3 the top moves by 30 percent, and the horizon
    // and the far land by 15 percent each.
    night.skyTop = Mix(night.skyTop, night.skyHorizon, lift);
    night.skyHorizon = Mix(night.skyHorizon, night.glow, 0.5f * lift);
    night.landFar = Mix(night.landFar, night.skyHorizon, 0.5f * lift);
    return night;
}

Palette PaletteFor(const PictureTheme& theme, TimeOfDay time, Season season, Random& random) {
    // The lift is drawn for every time of day, though only the night uses it. The number of draws
    // taken here is thus the same whichever case follows.
    const Palette own = InSeason(VariedPalette(theme, random), season);
    const auto lift = static_cast<float>(random.Range(0.0, 0.3));
    switch (time) {
    case TimeOfDay::Dusk:
        return Relit(own, k_dusk);
    case TimeOfDay::Night:
        // A theme of night scenes already has night colours, so it skips the relighting that a day
        // theme needs and gets just the lift. The day case below is the mirror of this: there the
        // night theme is the one to be relit.
        return LitNight(theme.night ? own : Relit(own, k_night), lift);
    case TimeOfDay::Day:
        return theme.night ? Relit(own, k_morning) : own;
    }
    return own;
}

// ---- ridges ---------------------------------------------------------------------------------

// Slow waves carry most of the weight, quicker ones add detail.
std::array<RidgeWave, 4> Waves(Random& random, float lowest, float detail) {
    // The frequencies grow by 2.2 per wave and the weights shrink by detail. From a lowest of 1
    // with a detail of 0.38, the frequencies are about 1, 2.2, 4.8 and 10.6 and the weights 1,
    // 0.38, 0.14 and 0.05. The random factor goes into the stored wave and not into the running
    // frequency, so it doesn't build up from wave to wave.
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

// What Paint needs to know of a layer. Haze and nearness are opposites: Look() derives one from
// the other, while the sea's layers set their haze directly.
struct LayerLook {
    Rgb colour;
    Rgb horizon; // haze colour that far layers fade towards
    float haze;  // 0 near .. 1 far
};

// Far layers take on the colour of the air; every layer is lighter at its crest.
void Paint(Ridge& ridge, const LayerLook& look, Rgb rimColour) {
    // At haze 0 the body keeps its own colour, the crest takes 12 percent of the horizon colour
    // and the foot is darkened to 0.9. At haze 1 the body takes 45 percent, the crest a further 27
    // percent and the foot is 0.96. Far layers therefore have less contrast from top to bottom as
    // well as a paler colour.
    const Rgb body = Mix(look.colour, look.horizon, 0.45f * look.haze);
    ridge.top = Mix(body, look.horizon, 0.12f + 0.15f * look.haze);
    ridge.bottom = body * (0.9f + 0.06f * look.haze);
    ridge.rimColour = rimColour;
}

// Builds the shape of a ridge and leaves its colours to Paint. The detail factor sets the
// character: 0.55 keeps the quick waves strong for jagged peaks, while 0.25 leaves a swell almost
// smooth. Base is the v of the crest's middle line and amplitude its greatest swing to either
// side, before any tilt.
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

// At x = 0 the value is -1, at 0.25 it is 0 and at 0.5 it is 1. The corners at the turning points
// are what make summits sharp where a sine would round them.
float Triangle(float x) {
    return 1.0f - 4.0f * std::abs(Fraction(x) - 0.5f);
} // -1 .. 1, peaks at 0.5

// A dune's profile: a long rise to the crest, a short steep fall on the lee side.
float DuneProfile(float x) {
    // The two branches meet at 1 where s is 0.72, and both ends of the cycle are at -1, so the
    // repeated profile has no jump. The exponent 1.6 keeps the windward side low for long: halfway
    // to the crest, at s = 0.36, the value is about -0.34 rather than 0.
    const float s = Fraction(x);
    constexpr float crest = 0.72f;
    return s < crest ? 2.0f * std::pow(s / crest, 1.6f) - 1.0f
                     : 2.0f * std::pow((1.0f - s) / (1.0f - crest), 0.7f) - 1.0f;
}

} // namespace

// Returns the v of the crest at u. The waves are summed by weight and divided by the total weight,
// which keeps the height within -1 .. 1 whatever the detail factor was. As v grows downwards, the
// height is subtracted from the base. Waves with a total weight of 0 would divide by zero; Waves()
// gives the first one a weight of 1.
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
        // Cuts off all but the upper part of the curve: heights up to 0.3 become 0 and lie flat on
        // the base, and a height of 1 becomes 1.4. This leaves separate humps with level ground
        // between them, as the island in the sea needs.
        height = std::max(0.0f, height * 2.0f - 0.6f);
    }
    // The tilt turns about the middle of the picture. With a tilt of 0.3 the left edge rises by
    // 0.15 and the right edge sinks by 0.15, so a positive tilt puts the high side on the left.
    return base - amplitude * height + tilt * (u - 0.5f);
}

Box BoundsOf(const Shape& shape, float aspect) {
    switch (shape.kind) {
    case ShapeKind::Ellipse:
    case ShapeKind::Lens: {
        // An ellipse's a and b are its radii, a lens's its length and width; a lens lies inside
        // the ellipse of half its length and width. The box holds the ellipse as it is turned.
        const float half = shape.kind == ShapeKind::Lens ? 0.5f : 1.0f;
        const float a = shape.a * half, b = shape.b * half;
        const float cos = std::cos(shape.angle), sin = std::sin(shape.angle);
        // These are the half extents of an ellipse turned by the angle. Unturned, they are simply
        // a across and b down; at a quarter turn they swap. Taking the larger radius both ways
        // would also hold the shape but would claim more room than it fills.
        const float across = std::hypot(a * cos, b * sin);
        const float down = std::hypot(a * sin, b * cos);
        return {shape.u - across / aspect, shape.v - down, shape.u + across / aspect,
                shape.v + down};
    }
    case ShapeKind::Glow: {
        // A glow fades outwards, so its box reaches four times its size in each direction.
        const float reach = shape.a * 4.0f;
        return {shape.u - reach / aspect, shape.v - reach, shape.u + reach / aspect,
                shape.v + reach};
    }
    case ShapeKind::Arch:
        // An arch counts as covering the whole picture, whatever its own measures are.
        return {0.0f, 0.0f, 1.0f, 1.0f};
    case ShapeKind::Cutout: {
        // A cutout stands on its point: v is its foot, b its height, and the width follows from
        // the drawing's own proportions. The drawing must be set for this kind of shape, as the
        // pointer is used without a check.
        const float half = shape.b * shape.cutout->Aspect() / 2.0f / aspect;
        return {shape.u - half, shape.v - shape.b, shape.u + half, shape.v};
    }
    case ShapeKind::Polygon:
    case ShapeKind::Segment:
        break;
    }
    // The box starts inside out, so that the first point sets all four sides. A shape without
    // points keeps that inverted box, with its low sides far above its high ones.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& [u, v] : shape.points) {
        box = {std::min(box.u0, u), std::min(box.v0, v), std::max(box.u1, u), std::max(box.v1, v)};
    }
    // A segment has a thickness b around its line, half of it on each side. A polygon is bounded
    // by its points alone.
    const float grow = shape.kind == ShapeKind::Segment ? shape.b / 2.0f : 0.0f;
    return {box.u0 - grow / aspect, box.v0 - grow, box.u1 + grow / aspect, box.v1 + grow};
}

float GroundStrip::CentreAt(float t) const {
    // t runs from 0 at the far end to 1 at the near end. The last factor is 0 at t = 0, so the
    // strip starts exactly at farU and swings wider as it comes nearer, which gives it depth. t
    // must not be negative, because a fractional power of a negative number is not a number.
    return farU + (nearU - farU) * t +
           wiggle * std::sin(2.0f * k_pi * (0.9f * t + phase)) * std::pow(t, 0.8f);
}

float GroundStrip::HalfWidthAt(float t) const {
    // The exponent above 1 holds the strip narrow for longer and widens it quickly near the
    // viewer. From a half width of 0.01 to one of 0.11, the middle of the strip has about 0.048
    // and not 0.06.
    return farHalfWidth + (nearHalfWidth - farHalfWidth) * std::pow(t, 1.4f);
}

namespace {

// Builds one scene in steps that share m_scene and a single stream of random numbers. Later steps
// read what earlier ones left: the sky needs the horizon, trees need the ridges, motifs need the
// sun and the sprig. Adding, removing or moving a draw changes everything drawn after it for the
// same seed.
class Composer {
public:
    // The initialisers depend on each other: the time, the season and the palette all draw from
    // m_random, and the palette needs both the time and the season. Members are initialised in the
    // order they are declared, so the fields at the end of the class must stay in this order too.
    Composer(const PictureTheme& theme, uint32_t seed, float aspect, std::span<const Motif> motifs)
        : m_theme(theme), m_random(Mix64(seed, theme.name)), m_aspect(aspect), m_motifs(motifs),
          m_time(TimeFor(theme, motifs, m_random)), m_night(m_time == TimeOfDay::Night),
          m_season(SeasonFor(motifs, m_random)),
          m_palette(PaletteFor(theme, m_time, m_season, m_random)) {}

    Scenery Compose() {
        // The landscape comes first because the composition depends on it, and the composition has
        // to be known before a Compose method asks Horizon() where the land begins.
        m_scene.landscape = ChooseLandscape();
        m_scene.composition = ChooseComposition();
        m_scene.season = m_season;
        m_scene.time = m_time;
        m_scene.night = m_night;
        m_scene.skyTop = m_palette.skyTop;
        m_scene.skyHorizon = m_palette.skyHorizon;
        m_scene.glow = m_palette.glow;
        m_scene.sunColour = m_palette.sun;
        m_scene.starColour = Mix(m_palette.sun, Rgb{1, 1, 1}, 0.5f);
        m_scene.cloudColour = m_night ? Mix(m_palette.skyHorizon, m_palette.skyTop, 0.3f)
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
        case Landscape::Valley:
            ComposeValley();
            break;
        }
        // The tilt is applied once the ridges exist, since it changes the one that Ground() picks.
        // Snow follows because the snow line is worked out from a ridge's final amplitude.
        if (m_scene.composition == Composition::Slope) {
            Slope();
        }
        if (m_season == Season::Winter) {
            CoverPeaksInSnow();
        }
        // trees and ridgeShapes run parallel to ridges and are indexed by the same number. A ridge
        // added after this point would have no entry in either.
        m_scene.trees.resize(m_scene.ridges.size());
        m_scene.ridgeShapes.resize(m_scene.ridges.size());
        PlantTrees();
        ComposeSky();
        // The foreground stays free of leaves when a doorway or a vine is to frame the scene.
        if (!Has(Motif::Door) && !Has(Motif::Vine)) {
            ComposeLeaves();
        }
        // The context refers to m_scene, m_random and m_palette rather than copying them, so the
        // builders add straight to this scene and draw from the same stream.
        SceneContext context(m_scene, m_random, m_palette, m_aspect, m_night);
        // The sun or moon stays clear of the things in the sky.
        const float reach = m_scene.sun.radius * 1.3f;
        context.obstacles.push_back({m_scene.sun.u - reach / m_aspect, m_scene.sun.v - reach,
                                     m_scene.sun.u + reach / m_aspect, m_scene.sun.v + reach});
        if (m_sprig) {
            context.obstacles.push_back(*m_sprig);
        }
        AddMotifs(context);
        // Groves come after the motifs so that they can keep clear of a river or path, which
        // AddMotifs may only just have laid, and fill the room that the things have left.
        if (const auto floor = Ground(); floor && m_scene.landscape == Landscape::Valley) {
            AddGroves(context, *floor);
        }
        // The scene is moved out, so Compose() can be called once per Composer.
        return std::move(m_scene);
    }

private:
    bool Has(Motif motif) const { return Contains(m_motifs, motif); }

    // Whether a motif of the verse stands on land in front of the water.
    bool NeedsGround() const {
        using enum Motif;
        // Used by the lake, where land in front of the water is otherwise left to chance. A motif
        // whose thing is placed on Ground() belongs in this list, or it may find no land to stand
        // on.
        return std::any_of(m_motifs.begin(), m_motifs.end(), [](Motif motif) {
            switch (motif) {
            case Flowers:
            case Sheep:
            case Rock:
            case House:
            case Tent:
            case Fire:
            case People:
            case Orchard:
            case Lion:
            case Horse:
            case Cattle:
            case Camel:
            case Deer:
            case Fox:
                return true;
            default:
                return false;
            }
        });
    }

    // The first motif that names a kind of place sets the landscape; then one that needs
    // water or open land; without either, any landscape, the theme's own kinds twice as often.
    Landscape ChooseLandscape() {
        using enum Motif;
        // Motifs that don't name a place are passed over until one decides, so with Dove before
        // Boat it is the boat that chooses between sea and lake.
        auto either = [&](Landscape a, Landscape b) { return m_random.Chance(0.5) ? a : b; };
        for (Motif motif : m_motifs) {
            switch (motif) {
            case Sea:
                return Landscape::Sea;
            case River:
            case Path:
            case Motif::Valley:
                return Landscape::Valley;
            case Water:
                return std::array{Landscape::Lake, Landscape::Valley,
                                  Landscape::Sea}[m_random.Index(3)];
            case Desert:
                return Landscape::Dunes;
            case Camel:
            case Tent:
                return either(Landscape::Dunes, Landscape::Valley);
            case Mountains:
            case Snow:
            case Rock:
            case Eagle:
                // Lake and valley don't have peaks by themselves, so this flag makes them use
                // peaks for their ranges. It is set only when this motif decides the landscape:
                // with Sea before Mountains the sea is chosen, the flag stays false and AddMotifs
                // doesn't report the mountains.
                m_peaks = true;
                return std::array{Landscape::Mountains, Landscape::Lake,
                                  Landscape::Valley}[m_random.Index(3)];
            case Fish:
            case Boat:
                return either(Landscape::Sea, Landscape::Lake);
            case Sheep:
            case City:
            case Trees:
            case Orchard:
            case House:
            case Tower:
            case People:
            case Lion:
            case Horse:
            case Cattle:
            case Deer:
            case Fox:
            case Fire:
                return either(Landscape::Hills, Landscape::Valley);
            default:
                break;
            }
        }
        // Every landscape is listed once and the theme's own are appended. For a theme with two
        // different kinds the list has 8 entries, so each of those two has a chance of 2 in 8 and
        // each other landscape 1 in 8. A theme without any still has the six to choose from.
        std::vector<Landscape> kinds = {Landscape::Hills, Landscape::Mountains, Landscape::Lake,
                                        Landscape::Sea,   Landscape::Dunes,     Landscape::Valley};
        kinds.insert(kinds.end(), m_theme.landscapes.begin(), m_theme.landscapes.end());
        return kinds[m_random.Index(kinds.size())];
    }

    // A slope needs land in front; water is seen wide or deep.
    Composition ChooseComposition() {
        // Without water the shares are 40 percent wide, 32 percent deep and 28 percent slope. With
        // water the last share goes to deep, which makes that 60 percent.
        const bool water =
            m_scene.landscape == Landscape::Sea || m_scene.landscape == Landscape::Lake;
        const double draw = m_random.Unit();
        if (draw < 0.4) {
            return Composition::Wide;
        }
        if (draw < 0.72 || water) {
            return Composition::Deep;
        }
        return Composition::Slope;
    }

    // Where the sky meets the land: a deep view lifts the horizon high.
    float Horizon(double low, double high) {
        // In a deep view the horizon moves up by 0.17 but not above 0.3, so that some sky is left.
        // A valley's 0.54 becomes 0.37, while its 0.44 would become 0.27 and is held at 0.3.
        const float horizon = Range(low, high);
        return m_scene.composition == Composition::Deep ? std::max(0.3f, horizon - 0.17f) : horizon;
    }

    // The nearest land rises across the picture from one side, high enough to fill a corner.
    void Slope() {
        const auto ground = Ground();
        if (!ground) {
            return;
        }
        Ridge& ridge = m_scene.ridges[*ground];
        // The sign picks the side that rises. The waves are flattened at the same time, so that
        // the slope reads as one long line and not as a row of hills.
        ridge.tilt = Range(0.22, 0.36) * (m_random.Chance(0.5) ? 1.0f : -1.0f);
        ridge.amplitude *= 0.6f;
    }

    void CoverPeaksInSnow() {
        // Snow takes on some of the sky's colour, far more at night, when it is also dimmed below
        // so that it doesn't glow in the dark.
        const Rgb snow = Mix(Rgb{1, 1, 1}, m_palette.skyHorizon, m_night ? 0.45f : 0.12f);
        for (Ridge& ridge : m_scene.ridges) {
            if (ridge.shape == RidgeShape::Peaks) {
                // Snow lies where the normalised height of the crest exceeds 0.3. With a base of
                // 0.5 and an amplitude of 0.2 the line is at 0.44, while the highest summit could
                // reach 0.3.
                ridge.snowLine = ridge.base - ridge.amplitude * 0.3f;
                ridge.snowColour = m_night ? snow * 0.8f : snow;
                m_snowy = true;
            }
        }
    }

    // The nearest ridge of solid land in front of any water: where things stand.
    std::optional<std::size_t> Ground() const {
        // Walks from the nearest ridge back to the first one in front of the water. The comparison
        // happens before the decrement, so the unsigned index can't wrap below 0: with 4 ridges
        // and 1 behind the water it visits 3, 2 and 1. At sea only swells and sand are in front,
        // so the result is empty and callers must check for that.
        for (std::size_t r = m_scene.ridges.size(); r-- > m_scene.ridgesBehindWater;) {
            const Ridge& ridge = m_scene.ridges[r];
            // Comparing an index with an empty optional gives unequal, so no ridge is skipped in a
            // scene without a beach.
            if (ridge.shape != RidgeShape::Swell && r != m_sandRidge) {
                return r;
            }
        }
        return std::nullopt;
    }

    // The farthest ridge of land, where a city stands against the sky.
    std::optional<std::size_t> FarLand() const {
        // Unlike Ground(), this starts at the very first ridge and includes those behind the
        // water, so a city can stand on the far shore of a lake or on an island at sea.
        for (std::size_t r = 0; r < m_scene.ridges.size(); ++r) {
            if (m_scene.ridges[r].shape != RidgeShape::Swell && r != m_sandRidge) {
                return r;
            }
        }
        return std::nullopt;
    }

    // Adds what the verse's motifs show, most telling first: up to four things, at most two of
    // them frames in front of the scene, the doorway before the things seen through it; flowers,
    // ground cover rather than a thing, come after the others, in the room they leave.
    void AddMotifs(SceneContext& context) {
        using enum Motif;
        // The shown list holds what the picture really contains, which can be less than the verse
        // asks for. The first loop deals with motifs that the landscape, sky and plants already
        // satisfy, and with weather; these don't count towards the limit on things.
        const auto show = [this](Motif motif) { m_scene.shown.push_back(motif); };
        for (Motif motif : m_motifs) {
            switch (motif) {
            case Sea:
            case Desert:
                if (m_scene.landscape == (motif == Sea ? Landscape::Sea : Landscape::Dunes)) {
                    show(motif);
                }
                break;
            case Water:
                // A valley has no sheet of water, so a river is laid to stand for it. Filling
                // strips here also means that a River or Path motif handled later finds the place
                // taken and adds no second strip.
                if (m_scene.water.v >= 1.0f && m_scene.landscape == Landscape::Valley &&
                    m_scene.strips.empty() && Ground()) {
                    AddStrip(context, *Ground(), true);
                }
                if (m_scene.water.v < 1.0f || !m_scene.strips.empty()) {
                    show(motif);
                }
                break;
            case Motif::Valley:
                if (m_scene.landscape == Landscape::Valley) {
                    show(motif);
                }
                break;
            case Mountains:
                if (m_peaks) {
                    show(motif);
                }
                break;
            case Sun:
            case Dawn:
                if (!m_night) {
                    show(motif);
                }
                break;
            case Moon:
            case Stars:
                if (m_night) {
                    show(motif);
                }
                break;
            case Clouds:
                if (!m_scene.clouds.empty()) {
                    show(motif);
                }
                break;
            case Snow:
                AddSnowfall(context);
                show(motif);
                break;
            case Trees:
                if (m_planted) {
                    show(motif);
                }
                break;
            case Rain:
                AddRain(context);
                show(motif);
                break;
            case Rainbow:
                AddRainbow(context);
                show(motif);
                break;
            default:
                break;
            }
        }
        // The doorway is counted both as a frame and as a thing, which leaves room for one more
        // frame and three more things.
        if (Has(Door)) {
            AddDoorway(context);
            show(Door);
            ++m_frames;
            ++m_things;
        }
        // Things that stand on a sill: the sill first, so that the scene keeps above it.
        for (Motif motif : m_motifs) {
            // These are the motifs that stand on the sill. A new one has to be added here as well
            // as in AddThing, otherwise no sill is made for it. The loop stops at the first match
            // because a scene gets one sill.
            if (motif == Bread || motif == Lamp || motif == Cup || motif == Crown ||
                motif == Harp || motif == Jar || motif == Shield) {
                AddSill(context);
                break;
            }
        }
        for (Motif motif : m_motifs) {
            if (m_things >= 4) {
                break;
            }
            // A thing that finds no room returns false and uses up no place, so the motifs after
            // it still get their chance.
            if (motif != Flowers && AddThing(context, motif)) {
                show(motif);
                ++m_things;
            }
        }
        // Flowers are outside the limit of four: they are tried even when it has been reached, and
        // they don't add to the count.
        if (Has(Flowers) && AddThing(context, Flowers)) {
            show(Flowers);
        }
    }

    // A silhouette of clip art for the animals a verse names: standing on the land, or in the
    // sky for the eagle.
    struct CutoutArt {
        Motif motif;
        std::string_view file;
        float height; // at the front of the land, in v units
    };

    // Returns a pointer into a constant table, or null for a motif without a drawing. AddThing
    // uses the result without a check, so each motif it sends here needs an entry in the table.
    static const CutoutArt* ArtFor(Motif motif) {
        static constexpr CutoutArt art[] = {
            {Motif::Lion, "animals/mammals/big_cats/leone_01_architetto_fran_01.svg", 0.22f},
            {Motif::Eagle, "animals/birds/eagle_01.svg", 0.12f},
            {Motif::Horse, "animals/mammals/horses/cavallo_architetto_franc_01.svg", 0.22f},
            {Motif::Cattle, "animals/mammals/vacca_pezzata_rossa_val_01.svg", 0.17f},
            {Motif::Camel, "animals/mammals/contour_camel.svg", 0.26f},
            {Motif::Deer, "animals/mammals/deer_matt_todd_01.svg", 0.24f},
            {Motif::Fox, "animals/mammals/contour_fox.svg", 0.14f},
            {Motif::Harp, "recreation/music/harp_mo_01.svg", 0.3f},
        };
        for (const CutoutArt& entry : art) {
            if (entry.motif == motif) {
                return &entry;
            }
        }
        return nullptr;
    }

    // Picks the builder for one motif and checks first that the scene has what the builder needs:
    // water, land or a free valley floor. Returns whether something was added, so that AddMotifs
    // can report and count it. Motifs handled in the first loop of AddMotifs end in the default
    // case and return false.
    bool AddThing(SceneContext& context, Motif motif) {
        using enum Motif;
        const bool water = m_scene.water.v < 1.0f;
        const auto ground = Ground();
        const bool frame = motif == Bread || motif == Lamp || motif == Vine || motif == Wheat ||
                           motif == Crown || motif == Cup || motif == Harp || motif == Jar ||
                           motif == Shield;
        // The doorway has already raised the count in AddMotifs, so behind a doorway only one of
        // these frames can be added. The check comes before the builder runs, as shapes it had
        // added could not be taken back here.
        if (frame && m_frames >= 2) {
            return false;
        }
        bool added = false;
        switch (motif) {
        case Sheep:
            added = ground && AddSheep(context, *ground);
            break;
        case Flowers:
            // Flowers fall back to the beach, which Ground() leaves out. At sea that is the only
            // place for them, and ComposeSea makes a beach whenever the verse has flowers.
            if (const auto land = ground ? ground : m_sandRidge) {
                added = AddFlowers(context, *land);
            }
            break;
        case City:
            if (const auto far = FarLand()) {
                added = AddCity(context, *far);
            }
            break;
        case Tower:
            if (const auto far = FarLand()) {
                added = AddTower(context, *far);
            }
            break;
        case River:
        case Path:
            // One strip per scene: of River and Path, the first to get here is laid and the other
            // is left out. AddStrip returns nothing, so it is counted as added.
            if (m_scene.landscape == Landscape::Valley && m_scene.strips.empty() && ground) {
                AddStrip(context, *ground, motif == River);
                added = true;
            }
            break;
        case Boat:
            added = water && AddBoat(context);
            break;
        case Fish:
            added = water && AddFish(context);
            break;
        case Birds:
            added = AddFlock(context, 5 + static_cast<int>(m_random.Index(5)));
            break;
        case Dove:
            added = AddDove(context);
            break;
        case Bread:
            added = AddBread(context);
            break;
        case Lamp:
            added = AddLamp(context);
            break;
        case Cup:
            added = AddCup(context);
            break;
        case Crown:
            added = AddCrown(context);
            break;
        case Jar:
            added = AddJar(context);
            break;
        case Shield:
            added = AddShield(context);
            break;
        case Vine:
            added = AddVine(context);
            break;
        case Wheat:
            added = AddWheat(context);
            break;
        case Rock:
            added = ground && AddRocks(context, *ground);
            break;
        case Orchard:
            added = ground && AddOrchard(context, *ground);
            break;
        case House:
            added = ground && AddHouse(context, *ground);
            break;
        case Tent:
            added = ground && AddTent(context, *ground);
            break;
        case Fire:
            added = ground && AddFire(context, *ground);
            break;
        case People:
            added = ground && AddPeople(context, *ground);
            break;
        case Eagle:
            // Without a ridge and without the sill the drawing flies in the sky. The harp below
            // also has no ridge, but its last argument puts it on the sill.
            added = AddCutout(context, Silhouette::Of(ArtFor(motif)->file), motif, std::nullopt,
                              ArtFor(motif)->height);
            break;
        case Harp:
            added = AddCutout(context, Silhouette::Of(ArtFor(motif)->file), motif, std::nullopt,
                              ArtFor(motif)->height, true);
            break;
        case Lion:
        case Horse:
        case Cattle:
        case Camel:
        case Deer:
        case Fox:
            added = ground && AddCutout(context, Silhouette::Of(ArtFor(motif)->file), motif,
                                        *ground, ArtFor(motif)->height);
            break;
        default:
            break;
        }
        // Only a frame that was really added counts, so one that found no room leaves its place to
        // the next.
        m_frames += added && frame ? 1 : 0;
        return added;
    }

    // Turns the seed and the theme's name into the start of the random stream. The seed is
    // multiplied by an odd number, which maps different seeds to different values, so within one
    // theme no two seeds start alike. Seed 0 leaves the hash of the name by itself.
    static uint64_t Mix64(uint32_t seed, std::string_view name) {
        uint64_t hash = 1469598103934665603ull; // FNV-1a of the name keeps themes apart
        for (char c : name) {
            // The cast keeps bytes above 127 from being sign extended, so a name with accented
            // letters hashes the same whether char is signed or not.
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        return hash ^ (static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ull);
    }

    float Range(double low, double high) { return static_cast<float>(m_random.Range(low, high)); }

    // Nearness 0 is the far land in full haze and 1 the near land with none; 0.75 gives three
    // quarters of the near colour and a haze of 0.25.
    LayerLook Look(float nearness) const {
        return {Mix(m_palette.landFar, m_palette.landNear, nearness), m_palette.skyHorizon,
                1.0f - nearness};
    }

    Rgb Rim() const { return m_night ? m_palette.glow : m_palette.sun; }

    // Layers of land from just below the horizon to the bottom edge, farthest first.
    void AddLandLayers(RidgeShape shape, int count, float firstBase, float lastBase,
                       float amplitudeFar, float amplitudeNear, float nearnessFrom = 0.0f,
                       float nearnessTo = 1.0f) {
        for (int i = 0; i < count; ++i) {
            // A single layer takes t = 1, so it gets the last base, the near amplitude and the
            // near colour, and firstBase has no effect. This also avoids dividing by zero.
            const float t =
                count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
            // The exponent opens the gaps towards the viewer, as perspective does. Three layers
            // from 0.55 to 0.9 have bases at 0.55, about 0.70 and 0.9.
            const float base = firstBase + (lastBase - firstBase) * std::pow(t, 1.25f);
            const float amplitude =
                (amplitudeFar + (amplitudeNear - amplitudeFar) * t) * Range(0.8, 1.2);
            Ridge ridge = MakeRidge(m_random, shape, base, amplitude);
            Paint(ridge, Look(nearnessFrom + (nearnessTo - nearnessFrom) * t), Rim());
            ridge.rim = 0.45f - 0.25f * t;
            // The order of the list carries meaning: later ridges are nearer. Ground(), FarLand()
            // and the nearness used for trees all depend on it.
            m_scene.ridges.push_back(ridge);
        }
    }

    // Three to five rolling layers. The first lies just below the horizon, and the waves grow
    // towards the viewer because the near amplitude is drawn from a higher range than the far one.
    void ComposeHills() {
        m_scene.horizon = Horizon(0.5, 0.62);
        const int layers = 3 + static_cast<int>(m_random.Index(3));
        const float nearest = Range(0.86, 0.93);
        const float farAmplitude = Range(0.03, 0.06);
        const float nearAmplitude = Range(0.05, 0.1);
        AddLandLayers(RidgeShape::Rolling, layers, m_scene.horizon + 0.03f, nearest, farAmplitude,
                      nearAmplitude);
    }

    void ComposeMountains() {
        m_scene.horizon = Horizon(0.5, 0.6);
        const int ranges = 1 + static_cast<int>(m_random.Index(2));
        const float farAmplitude = Range(0.14, 0.22);
        const float nearAmplitude = Range(0.1, 0.16);
        AddLandLayers(RidgeShape::Peaks, ranges, m_scene.horizon - 0.02f, m_scene.horizon + 0.06f,
                      farAmplitude, nearAmplitude, 0.0f, 0.5f);
        // This loop has to run before the hills are added, because it is meant for the ranges
        // alone. The hills below start at a nearness of 0.45 and keep the colours that Paint gave
        // them.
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
        // In a lake scene the horizon and the waterline are the same height, and the ranges get
        // bases slightly above it so that their feet meet the water.
        const float waterline = Horizon(0.58, 0.66);
        m_scene.horizon = waterline;
        const RidgeShape shape =
            m_peaks || m_random.Chance(0.6) ? RidgeShape::Peaks : RidgeShape::Rolling;
        const int ranges = 1 + static_cast<int>(m_random.Index(2));
        AddLandLayers(shape, ranges, waterline - 0.09f, waterline - 0.02f,
                      shape == RidgeShape::Peaks ? 0.16f : 0.07f,
                      shape == RidgeShape::Peaks ? 0.1f : 0.05f, 0.25f, 0.6f);
        // Both this loop and the count of ridges behind the water must come before the shore is
        // added. Otherwise the shore would be cut off at the waterline, and Ground() would not
        // offer it as a place to stand.
        for (Ridge& ridge : m_scene.ridges) {
            ridge.floor = waterline;
            ridge.reflected = true;
        }
        m_scene.ridgesBehindWater = m_scene.ridges.size();
        AddWater(waterline);
        if (m_random.Chance(0.8) || NeedsGround()) {
            const float shore = Range(0.89, 0.95);
            AddLandLayers(RidgeShape::Rolling, 1, shore, shore, 0.03f, 0.04f, 0.9f);
        }
    }

    void ComposeSea() {
        m_scene.horizon = Horizon(0.5, 0.6);
        // The island rises from the horizon itself: its base and its floor are both there, and
        // onlyRises flattens the low parts of its curve, so it appears as one or more humps.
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
        // Flowers need a beach to grow on.
        const bool shore = m_random.Chance(0.5) || Has(Motif::Flowers);
        const float lastSwell = shore ? Range(0.82, 0.86) : Range(0.88, 0.93);
        for (int i = 0; i < swells; ++i) {
            // t starts above 0, so the first swell never sits right at the horizon. With the
            // horizon at 0.55, the last swell at 0.9 and two swells, the bases are 0.775 and 0.9.
            // Nearer swells are also taller and darker.
            const float t = static_cast<float>(i + 1) / static_cast<float>(swells);
            const float base = m_scene.horizon + 0.1f + (lastSwell - m_scene.horizon - 0.1f) * t;
            Ridge swell =
                MakeRidge(m_random, RidgeShape::Swell, base, Range(0.008, 0.016) * (0.6f + t));
            const Rgb deep =
                Mix(m_palette.water, m_palette.landNear, 0.05f + 0.15f * t) * (0.98f - 0.1f * t);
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
            // The index is noted before the ridge is added, so it is the number the beach is about
            // to get. Ground() and FarLand() use it to pass over the sand.
            m_sandRidge = m_scene.ridges.size();
            m_scene.ridges.push_back(sand);
        }
    }

    void ComposeDunes() {
        m_scene.horizon = Horizon(0.52, 0.62);
        const int dunes = 3 + static_cast<int>(m_random.Index(2));
        const float nearest = Range(0.85, 0.92);
        const float nearAmplitude = Range(0.07, 0.11);
        AddLandLayers(RidgeShape::Dune, dunes, m_scene.horizon + 0.02f, nearest, 0.04f,
                      nearAmplitude);
        // Every ridge in this landscape is a dune, so the look can be set for the whole list.
        for (Ridge& dune : m_scene.ridges) {
            dune.rim = 0.5f;
            dune.gradientDepth = 0.12f;
        }
    }

    void ComposeValley() {
        m_scene.horizon = Horizon(0.44, 0.54);
        const RidgeShape far =
            m_peaks || m_random.Chance(0.4) ? RidgeShape::Peaks : RidgeShape::Rolling;
        const int ranges = 1 + static_cast<int>(m_random.Index(2));
        AddLandLayers(far, ranges, m_scene.horizon - 0.01f, m_scene.horizon + 0.02f,
                      far == RidgeShape::Peaks ? 0.15f : 0.06f,
                      far == RidgeShape::Peaks ? 0.1f : 0.045f, 0.0f, 0.35f);
        for (Ridge& range : m_scene.ridges) {
            range.bottom = Mix(range.bottom, m_palette.skyHorizon, 0.3f);
            range.gradientDepth = 0.2f;
        }
        // The valley floor: nearly flat, hazy far off and richer near by.
        Ridge floor = MakeRidge(m_random, RidgeShape::Rolling, m_scene.horizon + 0.045f, 0.008f);
        Paint(floor, Look(0.75f), Rim());
        floor.top = Mix(floor.top, m_palette.skyHorizon, 0.3f);
        floor.gradientDepth = 0.5f;
        floor.rim = 0.2f;
        m_scene.ridges.push_back(floor);
    }

    void AddWater(float waterline) {
        // A v below 1 is how the other steps tell that a scene has a sheet of water: it lowers the
        // sun and admits boats and fish.
        m_scene.water.v = waterline;
        m_scene.water.colour = m_palette.water;
        m_scene.water.ripple = Range(0.03, 0.07);
        m_scene.water.glitter = m_night ? 0.35f : Range(0.4, 0.8);
    }

    // ---- sky ----------------------------------------------------------------------------------

    void ComposeSky() {
        Sun& sun = m_scene.sun;
        // Over water, over dunes and at dusk the sun is kept between 0.08 and 0.26 above the
        // horizon. Elsewhere by day it may stand high in the sky.
        const bool lowSun = m_scene.water.v < 1.0f || m_scene.landscape == Landscape::Dunes ||
                            m_time == TimeOfDay::Dusk;
        sun.u = Range(0.22, 0.78);
        // The second test is reached only if this chance fails, so about a third of the nights
        // have a large full moon near the land. The crescent belongs to the small, high moon.
        if (m_night && m_random.Chance(0.35)) {
            // Moonrise: a large moon low over the land, lighting the air around it.
            sun.v = m_scene.horizon - Range(0.06, 0.14);
            sun.radius = Range(0.065, 0.09);
            sun.glowRadius = sun.radius * 3.2f;
            m_scene.glow = Mix(m_scene.glow, m_palette.sun, 0.25f);
        } else if (m_night) {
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
        const bool overcast = Has(Motif::Clouds) || Has(Motif::Rain) || Has(Motif::Rainbow);
        if (Has(Motif::Rain)) {
            m_scene.cloudColour = Mix(m_scene.cloudColour, m_palette.skyTop * 0.85f, 0.35f);
        }
        // A verse with clouds, rain or a rainbow gets 3 to 5 clouds, so there is something for
        // them to come from. Otherwise a night has at most 1 and a day at most 3, and either may
        // have none.
        const int clouds = overcast ? 3 + static_cast<int>(m_random.Index(3))
                                    : static_cast<int>(m_random.Index(m_night ? 2 : 4));
        for (int i = 0; i < clouds; ++i) {
            Cloud cloud;
            cloud.u = Range(-0.1, 1.1);
            cloud.v = Range(0.14, m_scene.horizon - 0.1);
            cloud.softness = Range(0.006, 0.012);
            cloud.alpha = m_night ? Range(0.25, 0.4) : Range(0.55, 0.85);
            // Overlapping puffs, tallest in the middle, along a flat base.
            const int puffs = 4 + static_cast<int>(m_random.Index(4));
            const float width = Range(0.16, 0.3);
            const float size = Range(0.035, 0.055);
            for (int p = 0; p < puffs; ++p) {
                // along is the puff's place from the middle, within -0.5 .. 0.5: four puffs stand
                // at -0.375, -0.125, 0.125 and 0.375. The cosine makes the inner ones about 0.97
                // of the full size and the outer ones about 0.72, before the random factor. Each
                // puff is then raised by part of its own radius, so their lower edges stay near
                // one line.
                const float along =
                    (static_cast<float>(p) + 0.5f) / static_cast<float>(puffs) - 0.5f;
                const float radius =
                    size * (0.55f + 0.45f * std::cos(k_pi * along)) * Range(0.8, 1.15);
                cloud.puffs.push_back({along * width, -radius * Range(0.35, 0.6), radius});
            }
            m_scene.clouds.push_back(cloud);
        }
        if (m_night) {
            NightGlow& glow = m_scene.nightGlow;
            // A night has an aurora or a milky way or neither, but not both. The aurora needs a
            // theme that allows it; when its chance fails, the milky way can still appear.
            if (m_theme.aurora && m_random.Chance(0.75)) {
                glow.aurora = Range(0.3, 0.5);
                glow.auroraBase = Range(0.25, m_scene.horizon - 0.12);
                glow.auroraSwing = Range(0.03, 0.08);
                glow.auroraFolds = Range(0.8, 2.2);
                glow.auroraPhase = Range(0, 1);
                glow.auroraColour = Mix(m_palette.glow, Rgb::Hex(0x7FF0C0), Range(0.3, 0.8));
            } else if (m_random.Chance(0.4)) {
                glow.milkyWay = Range(0.12, 0.22);
                glow.milkyWayAngle = Range(-0.9, 0.9);
                glow.milkyWayOffset = Range(0.15, 0.35);
            }
            const int stars = 140 + static_cast<int>(m_random.Index(80));
            for (int i = 0; i < stars; ++i) {
                // The exponent gathers the stars towards the top of the sky, where they are not
                // lost in the light of the horizon: a draw of 0.5 lands at about 0.38 of the way
                // down. No star lies below the horizon.
                const float v =
                    static_cast<float>(std::pow(m_random.Unit(), 1.4)) * m_scene.horizon;
                const bool bright = m_random.Chance(0.06);
                m_scene.stars.push_back({Range(0, 1), v,
                                         bright ? Range(0.0018, 0.0026) : Range(0.0007, 0.0016),
                                         Range(0.45, 1.0), bright});
            }
        } else if (m_random.Chance(0.35)) {
            AddFlock(2 + static_cast<int>(m_random.Index(4)));
        }
    }

    // A few birds far off; or, when the verse speaks of them, a flock flying near, scattered
    // or in a V, larger the nearer they are.
    // The flock of a verse that speaks of birds, in a part of the sky no other thing takes.
    bool AddFlock(SceneContext& context, int birds) {
        // The far birds are copied first because each attempt clears the list. If no place is free
        // after 14 attempts they are put back, and the sky is as it was before.
        const std::vector<Bird> far = m_scene.birds;
        for (int attempt = 0; attempt < 14; ++attempt) {
            AddFlock(birds, true);
            // The box is rebuilt for each attempt from the birds as they now stand. On success
            // those birds stay in the scene in place of the far ones.
            Box box{1e9f, 1e9f, -1e9f, -1e9f};
            for (const Bird& bird : m_scene.birds) {
                const float half = bird.span / 2.0f;
                box = {std::min(box.u0, bird.u - half / m_aspect), std::min(box.v0, bird.v - half),
                       std::max(box.u1, bird.u + half / m_aspect), std::max(box.v1, bird.v + half)};
            }
            if (context.Claim(Motif::Birds, box, Placement::Sky)) {
                return true;
            }
        }
        m_scene.birds = far;
        return false;
    }

    void AddFlock(int birds, bool near = false) {
        const float u = Range(0.15, 0.85);
        // The upper limit is held at 0.16 or more, so that the range doesn't turn inside out when
        // the horizon is high: a horizon of 0.3 would give 0.15.
        const float v = Range(0.15, std::max(0.16f, m_scene.horizon - 0.15f));
        m_scene.birds.clear();
        const bool formation = near && m_random.Chance(0.5);
        const float heading = m_random.Chance(0.5) ? 1.0f : -1.0f;
        for (int i = 0; i < birds; ++i) {
            Bird bird{u + Range(-0.12, 0.12), v + Range(-0.06, 0.06), Range(0.018, 0.03),
                      Range(-0.3, 0.5)};
            if (near) {
                bird.span = Range(0.03, 0.06);
                bird.u = u + Range(-0.18, 0.18);
                bird.v = v + Range(-0.07, 0.07);
            }
            if (formation) {
                // Two arms trailing back from the leader.
                const float rank = static_cast<float>((i + 1) / 2);
                const float arm = i % 2 == 0 ? 1.0f : -1.0f;
                bird.u = u - heading * rank * 0.05f / m_aspect;
                bird.v = v + arm * rank * 0.035f;
                bird.span = 0.045f * (1.0f - 0.04f * rank);
            }
            m_scene.birds.push_back(bird);
        }
    }

    // ---- vegetation ---------------------------------------------------------------------------

    void PlantTrees() {
        // A verse that speaks of trees has them even where the theme has none.
        const bool wanted = Has(Motif::Trees);
        // flora decides how many trees a group has, while kind below is what is drawn; the two
        // differ when round trees blossom in spring.
        const Flora flora =
            m_theme.flora == Flora::None && wanted ? Flora::RoundTrees : m_theme.flora;
        if (flora == Flora::None) {
            return;
        }
        // Round trees blossom in spring.
        const Flora kind =
            flora == Flora::RoundTrees && m_season == Season::Spring ? Flora::Blossoms : flora;
        // Trees grow on the land ridges in front of the water and on the nearer hills.
        for (std::size_t r = m_scene.ridgesBehindWater; r < m_scene.ridges.size(); ++r) {
            const Ridge& ridge = m_scene.ridges[r];
            // Nearness follows from the place in the list: of four ridges the values are 0.25,
            // 0.5, 0.75 and 1, so the farthest stays bare. The chance is drawn only for ridges
            // that pass the other two tests, and a verse with trees sets it to 1.
            const float nearness =
                static_cast<float>(r + 1) / static_cast<float>(m_scene.ridges.size());
            if (ridge.shape != RidgeShape::Rolling || nearness < 0.45f ||
                !m_random.Chance(wanted ? 1.0 : 0.75)) {
                continue;
            }
            const int groups = 1 + static_cast<int>(m_random.Index(3));
            for (int g = 0; g < groups; ++g) {
                const float centre = Range(0.05, 0.95);
                const int count = flora == Flora::Conifers
                                      ? 3 + static_cast<int>(m_random.Index(8))
                                      : 1 + static_cast<int>(m_random.Index(4));
                const float size = Range(0.035, 0.07) * (0.5f + 0.6f * nearness);
                for (int i = 0; i < count; ++i) {
                    Tree tree;
                    // The spread grows with the number and size of the trees, so that a group
                    // overlaps into a clump whether it has two trees or ten.
                    tree.u = centre +
                             Range(-0.5, 0.5) * size * static_cast<float>(count) * 0.55f / m_aspect;
                    tree.height = size * Range(0.7, 1.25);
                    tree.kind = kind;
                    const Rgb wood = ridge.bottom * 0.82f;
                    // The first case that applies decides: blossoms take the accent colour, round
                    // trees in autumn mix it in by a different amount for each tree, winter pales
                    // what is left, and otherwise the tree is a darker shade of its ridge.
                    tree.colour = kind == Flora::Blossoms ? Mix(m_palette.accent, wood, 0.15f)
                                  : m_season == Season::Autumn && kind == Flora::RoundTrees
                                      ? Mix(wood, m_palette.accent, Range(0.35, 0.65))
                                  : m_season == Season::Winter ? Mix(wood, Rgb{1, 1, 1}, 0.25f)
                                                               : wood;
                    tree.highlight =
                        Mix(tree.colour, m_season == Season::Winter ? Rgb{1, 1, 1} : m_palette.sun,
                            m_night                      ? 0.08f
                            : m_season == Season::Winter ? 0.5f
                                                         : 0.22f);
                    m_scene.trees[r].push_back(tree);
                    // Set where a tree is really added, since every ridge may have been passed
                    // over; AddMotifs reports the trees only if this is true.
                    m_planted = true;
                }
            }
            // Smaller trees stand behind bigger ones.
            std::sort(m_scene.trees[r].begin(), m_scene.trees[r].end(),
                      [](const Tree& a, const Tree& b) { return a.height < b.height; });
        }
    }

    // Leaves in the air in autumn; in a theme of leafy scenes, a sprig in a top corner or leaves
    // in the air now and then; none in winter.
    void ComposeLeaves() {
        const bool autumn = m_season == Season::Autumn;
        if ((!m_theme.leaves && !autumn) || m_season == Season::Winter) {
            return;
        }
        const Rgb green = m_palette.landNear * 0.85f;
        // In a leafy theme outside autumn and winter this gives a sprig in 55 percent of scenes,
        // loose leaves in 27 percent and neither in 18. Autumn skips the sprig and has leaves in
        // the air in any theme.
        if (!autumn && m_random.Chance(0.55)) {
            AddSprig(green);
        } else if (autumn || m_random.Chance(0.6)) {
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
        // The stem starts slightly outside the picture, so its cut end doesn't show. As v grows
        // downwards, a positive sine leads down into the picture; the right side mirrors the left
        // by taking the angle from k_pi and reversing the bend, so both curve downwards.
        float u = left ? -0.02f : 1.02f;
        float v = Range(-0.02, 0.12);
        float angle = left ? Range(0.15, 0.6) : k_pi - Range(0.15, 0.6);
        const float bend = Range(0.12, 0.25) * side;
        const int segments = 9;
        const float step = Range(0.028, 0.04);
        m_scene.stemColour = green * 0.8f;
        for (int i = 0; i < segments; ++i) {
            // t measures the way along the stem, up to 8/9 on the last segment. The stem thins
            // from 0.006 to about 0.0023, and the leaves shrink along with it.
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
                    // A leaf is stored by its centre, so it is moved out by half its length along
                    // its own angle; its base then sits on the joint.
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
        // No thing of the verse hides behind the sprig.
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        // The box takes in all leaves of the scene, which is right because ComposeLeaves adds
        // either a sprig or loose leaves. Loose leaves added before this would stretch the box
        // across the sky and leave little room for other things there.
        for (const Leaf& leaf : m_scene.leaves) {
            const float reach = leaf.length / 2.0f;
            box = {std::min(box.u0, leaf.u - reach / m_aspect), std::min(box.v0, leaf.v - reach),
                   std::max(box.u1, leaf.u + reach / m_aspect), std::max(box.v1, leaf.v + reach)};
        }
        m_sprig = box;
    }

    // The theme and the motifs are referred to and not copied, so they must outlive the Composer.
    // That holds in ComposeScenery, where it lives for one expression.
    const PictureTheme& m_theme;
    Random m_random;
    float m_aspect;
    std::span<const Motif> m_motifs;
    TimeOfDay m_time;
    bool m_night;
    Season m_season;
    Palette m_palette;
    Scenery m_scene;
    bool m_peaks = false;                   // the verse asks for mountains: ranges have peaks
    bool m_snowy = false;                   // snow lies on the peaks
    bool m_planted = false;                 // trees grow somewhere
    int m_things = 0;                       // motifs added as things
    int m_frames = 0;                       // of them, frames in front of the scene
    std::optional<std::size_t> m_sandRidge; // the beach of a sea
    std::optional<Box> m_sprig;             // where a leafy sprig reaches into the sky
};

} // namespace

// All chance comes from one generator started from the seed and the theme's name, so the picture
// can be made again from the same arguments. The aspect isn't part of that start, but it changes
// how wide things are and so where they find room.
Scenery ComposeScenery(const PictureTheme& theme, uint32_t seed, float aspect,
                       std::span<const Motif> motifs) {
    return Composer(theme, seed, aspect, motifs).Compose();
}

namespace {

// The names are looked up by the number of the enum value, so each list must follow the order of
// its enum. They also appear in the text that Describe writes, where a changed name would no
// longer match descriptions stored earlier.
constexpr std::array<std::string_view, 6> k_landscapeNames = {"hills", "mountains", "lake",
                                                              "sea",   "dunes",     "valley"};
constexpr std::array<std::string_view, 3> k_compositionNames = {"wide", "deep", "slope"};
constexpr std::array<std::string_view, 3> k_timeNames = {"day", "dusk", "night"};
constexpr std::array<std::string_view, 4> k_seasonNames = {"spring", "summer", "autumn", "winter"};

template <class Names, class Value> std::string_view NameOf(const Names& names, Value value) {
    // There is no check of the range: a value added to an enum without a name here would read past
    // the end of the list.
    return names[static_cast<std::size_t>(value)];
}

} // namespace

// Writes one line of key=value parts separated by spaces, such as "layout=lake-deep time=dusk
// season=autumn shows=" followed by the motif names with commas between them. Nothing is escaped,
// so a name must not contain a space, and a motif name no comma either. A scene that shows nothing
// ends in an empty "shows=".
std::string Describe(const Scenery& scene) {
    std::string shows;
    for (Motif motif : scene.shown) {
        shows += (shows.empty() ? "" : ",") + std::string(MotifName(motif));
    }
    return "layout=" + std::string(NameOf(k_landscapeNames, scene.landscape)) + "-" +
           std::string(NameOf(k_compositionNames, scene.composition)) +
           " time=" + std::string(NameOf(k_timeNames, scene.time)) +
           " season=" + std::string(NameOf(k_seasonNames, scene.season)) + " shows=" + shows;
}

// Reads the text that Describe writes, in any order of its parts. It is lenient: parts without an
// equals sign, unknown keys and unknown motif names are skipped. If a key comes twice, the later
// value replaces the earlier one, except that the motifs of a second "shows" are added to the
// first.
SceneDescription ReadDescription(std::string_view text) {
    SceneDescription description;
    while (!text.empty()) {
        // When no space is left, find returns the largest possible number, and the minimum turns
        // that into the end of the text. For "time=dusk season=autumn" the end is 9, and 10
        // characters are removed together with the space. The second minimum keeps the last part
        // from removing more than there is.
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view part = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = part.substr(0, equals);
        const std::string_view value = part.substr(equals + 1);
        if (key == "layout") {
            description.layout = value;
        } else if (key == "time") {
            description.time = value;
        } else if (key == "season") {
            description.season = value;
        } else if (key == "shows") {
            // The same pattern as above, with commas. An empty value doesn't enter the loop, so an
            // empty "shows=" yields no motifs.
            for (std::string_view rest = value; !rest.empty();) {
                const std::size_t comma = std::min(rest.find(','), rest.size());
                if (const auto motif = MotifNamed(rest.substr(0, comma))) {
                    description.shows.push_back(*motif);
                }
                rest.remove_prefix(std::min(comma + 1, rest.size()));
            }
        }
    }
    return description;
}

} // namespace Quillory::ContentMedia
