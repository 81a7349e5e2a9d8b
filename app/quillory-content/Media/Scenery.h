#pragma once
// A composed landscape, independent of resolution: where the sun, ridges, water, trees, stars,
// clouds, birds and leaves are, and their colours. Horizontal positions are fractions of the
// width (u), vertical ones and sizes fractions of the height (v), measured downwards.
#include "Media/Motif.h"
#include "Media/PictureTheme.h"
#include "Media/Rgb.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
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
    float tilt = 0.0f;      // how far the crest falls from the left edge to the right (a slope)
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
    float snowLine = 0.0f;  // snow covers what rises above this height; none when 0
    Rgb snowColour;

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

class Silhouette;

enum class ShapeKind {
    Ellipse, // centre (u, v), radii a across and b down, turned by angle; a ring when ring > 0
    Lens,    // centre (u, v), length a along angle, width b: a leaf, a wing, a flame
    Polygon, // convex, the corners in points
    Segment, // from points[0] to points[1], b thick, with round ends
    Glow,    // light spreading from (u, v), falling to a third at a
    Arch,    // a wall with an arched opening: centre u, half width a, the arch's round top
             // starting at v; the opening runs down to the bottom edge
    Cutout,  // a silhouette standing on (u, v), its foot in the middle: b high, as wide as its
             // drawing is for that height; mirrored when angle < 0
};

// A flat-coloured shape painted over what is behind it. Sizes are in v units (fractions of the
// height), so shapes keep their proportions in wide pictures.
struct Shape {
    ShapeKind kind = ShapeKind::Ellipse;
    float u = 0.0f, v = 0.0f;
    float a = 0.0f, b = 0.0f;
    float angle = 0.0f;
    float ring = 0.0f;
    std::vector<std::array<float, 2>> points; // (u, v)
    Rgb colour;
    Rgb lower; // the colour at the bottom of the shape; for an arch, the shade of its reveal
    float alpha = 1.0f;
    const Silhouette* cutout = nullptr;
};

// A rectangle of the picture in u and v.
struct Box {
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
    bool Overlaps(const Box& other) const {
        return u0 < other.u1 && other.u0 < u1 && v0 < other.v1 && other.v0 < v1;
    }
};

// Where a shape's paint can reach, in u and v; a glow's light spreads wider than this.
Box BoundsOf(const Shape& shape, float aspect);

// A thing of the verse standing in the scene, and the box its shapes fill: no two overlap.
struct Thing {
    Motif motif;
    Box box;
};

// A river or a path winding over the ground from its far end down to the bottom edge, wider
// as it comes nearer.
struct GroundStrip {
    bool water = false;
    float farV = 0.6f; // where it starts, on the ground
    float farU = 0.5f;
    float nearU = 0.5f;
    float farHalfWidth = 0.004f; // in v units
    float nearHalfWidth = 0.1f;
    float wiggle = 0.1f; // how far its bends swing, in u
    float phase = 0.0f;
    Rgb colour;
    Rgb edge;
    std::size_t ridge = 0; // the ground it lies on

    // Its centre (u) and half width (v units) at t, 0 at its far end .. 1 at the bottom edge.
    float CentreAt(float t) const;
    float HalfWidthAt(float t) const;
};

// Soft light across a night sky: the band of the Milky Way, or curtains of northern lights
// that hang in folds and fade upwards.
struct NightGlow {
    float milkyWay = 0.0f; // strength; none when 0
    float milkyWayAngle = 0.0f;
    float milkyWayOffset = 0.0f; // where the band crosses the middle of the sky, in v
    float aurora = 0.0f;         // strength; none when 0
    float auroraBase = 0.4f;     // the curtain's lower edge
    float auroraSwing = 0.05f;   // how far its folds swing up and down
    float auroraFolds = 1.5f;    // folds across the width
    float auroraPhase = 0.0f;
    Rgb auroraColour;
};

struct Rainbow {
    float u = 0.5f, v = 0.8f; // centre of its circle
    float radius = 0.0f;      // none when 0
    float width = 0.06f;
    float alpha = 0.35f;
};

enum class TimeOfDay { Day, Dusk, Night };

enum class Season { Spring, Summer, Autumn, Winter };

// How the view is framed: a wide sky over low land, a high view over deep land, or a slope
// that rises across the picture.
enum class Composition { Wide, Deep, Slope };

struct Scenery {
    Landscape landscape = Landscape::Hills;
    Composition composition = Composition::Wide;
    TimeOfDay time = TimeOfDay::Day;
    Season season = Season::Summer;
    bool night = false; // the time is night: a moon and stars instead of the sun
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
    std::vector<Leaf> leaves; // in front of the land
    Rainbow rainbow;
    NightGlow nightGlow;
    std::vector<GroundStrip> strips;
    std::vector<std::vector<Shape>> ridgeShapes; // per ridge, standing on it: sheep, a city
    std::vector<Shape> waterShapes;              // on the water, behind nearer swells: a boat
    std::vector<Shape> nearShapes;               // in front of the land: leaping fish, rain
    std::vector<Shape> frameShapes;              // in front of everything: a doorway, a sill
    std::vector<Motif> shown;                    // the verse's motifs the scene shows
    std::vector<Thing> things;                   // of them, the things standing in it
    float vignette = 0.08f;
};

// The aspect (width / height) keeps round things round and spreads things over wide pictures.
// Motifs, most telling first, put what a verse speaks of into the scene: they choose the
// landscape, the time of day, the season and the weather, and add up to a few things to the
// scene, none of them in front of another. Without them, the seed chooses.
Scenery ComposeScenery(const PictureTheme& theme, uint32_t seed, float aspect,
                       std::span<const Motif> motifs = {});

// What a scene is, for the people and checks that read pictures: its layout (the landscape and
// the composition), time of day, season and the motifs it shows, as
// "layout=lake-deep time=dusk season=autumn shows=boat,fish".
std::string Describe(const Scenery& scene);

// The parts of such a description.
struct SceneDescription {
    std::string layout;
    std::string time;
    std::string season;
    std::vector<Motif> shows;
};
SceneDescription ReadDescription(std::string_view text);

} // namespace Quillory::ContentMedia
