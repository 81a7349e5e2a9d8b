// The motif builders. Positions are worked out in v units (fractions of the height) around a
// point and turned into u by the aspect, so that shapes keep their proportions.
#include "Media/SceneMotifs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillory::ContentMedia {

namespace {

constexpr float k_pi = std::numbers::pi_v<float>;
constexpr Rgb k_white{1.0f, 1.0f, 1.0f};

// The half-axes a and b are in v units, so callers that step sideways by a must divide it by the
// aspect.
Shape Ellipse(float u, float v, float a, float b, Rgb colour, Rgb lower, float angle = 0.0f) {
    Shape shape;
    shape.kind = ShapeKind::Ellipse;
    shape.u = u;
    shape.v = v;
    shape.a = a;
    shape.b = b;
    shape.angle = angle;
    shape.colour = colour;
    shape.lower = lower;
    return shape;
}

// Unlike the half-axes of an ellipse, length is the whole extent from tip to tip: LensBetween
// passes the full distance between its end points.
Shape Lens(float u, float v, float length, float width, float angle, Rgb colour, Rgb lower) {
    Shape shape = Ellipse(u, v, length, width, colour, lower, angle);
    shape.kind = ShapeKind::Lens;
    return shape;
}

// The points are picture coordinates already, so callers pass them through Frame::At or work out u
// themselves.
Shape Polygon(std::vector<std::array<float, 2>> points, Rgb colour, Rgb lower) {
    Shape shape;
    shape.kind = ShapeKind::Polygon;
    shape.points = std::move(points);
    shape.colour = colour;
    shape.lower = lower;
    return shape;
}

// Thickness travels in b, in v units. Both colours are the same, so a segment has no shading.
Shape Segment(float u0, float v0, float u1, float v1, float thickness, Rgb colour) {
    Shape shape;
    shape.kind = ShapeKind::Segment;
    shape.points = {{u0, v0}, {u1, v1}};
    shape.b = thickness;
    shape.colour = colour;
    shape.lower = colour;
    return shape;
}

// Places shapes around a point, in v units in both directions, mirrored when facing left.
struct Frame {
    // u and v are the origin in picture fractions; facing is 1 for right and -1 for left and
    // affects only horizontal offsets.
    float u, v, aspect, facing = 1.0f;
    // At an aspect of 2, a dx of 0.1 moves u by 0.05, which is the same distance on the picture as
    // a dy of 0.1.
    float U(float dx) const { return u + facing * dx / aspect; }
    // v grows downwards, so the builders pass negative offsets for whatever rises above the
    // origin.
    float V(float dy) const { return v + dy; }
    std::array<float, 2> At(float dx, float dy) const { return {U(dx), V(dy)}; }
    // An angle drawn facing right, turned to the way the frame faces.
    float Angle(float angle) const { return facing > 0 ? angle : k_pi - angle; }
};

// A lens from one point to another, as wings, leaves and grains grow.
Shape LensBetween(const Frame& frame, float x0, float y0, float x1, float y1, float width,
                  Rgb colour, Rgb lower) {
    // Length and angle are taken in v units before the aspect is applied; taken from u and v they
    // would be distorted on a picture that is not square.
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    return Lens(frame.U((x0 + x1) / 2), frame.V((y0 + y1) / 2), std::hypot(dx, dy), width,
                frame.Angle(std::atan2(dy, dx)), colour, lower);
}

// Shapes of several figures, painted far to near: each figure keeps its own order.
void AppendByDepth(std::vector<std::pair<float, std::vector<Shape>>>& figures,
                   std::vector<Shape>& out) {
    // Compares the depth alone, since shapes have no order of their own. Smaller keys are painted
    // first, and figures with equal keys stay in the order they were made, which keeps the picture
    // repeatable.
    std::stable_sort(figures.begin(), figures.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, shapes] : figures) {
        out.insert(out.end(), shapes.begin(), shapes.end());
    }
}

// A sill of wood, stone or linen along the bottom edge, for bread and a lamp to stand on.
void AddSill(SceneContext& c) {
    // A sillTop above zero means that a sill exists. Bread and lamp both ask for one, and the
    // second caller then stands on the same edge, paints nothing twice and draws no random numbers
    // here.
    if (c.sillTop > 0.0f) {
        return;
    }
    constexpr uint32_t materials[] = {0x9A6A48, 0xC9B8A0, 0xE8DCC8, 0x7A5A44};
    c.sillTop = c.Range(0.85, 0.9);
    const Rgb top = c.Lit(
        Mix(Rgb::Hex(materials[c.random.Index(std::size(materials))]), c.palette.landNear, 0.2f));
    // The sill runs 0.01 past the sides and the bottom, so that no strip of the scene shows at the
    // picture's edge.
    c.scene.frameShapes.push_back(
        Polygon({{-0.01f, c.sillTop}, {1.01f, c.sillTop}, {1.01f, 1.01f}, {-0.01f, 1.01f}}, top,
                top * 0.72f));
    c.scene.frameShapes.push_back(Segment(-0.01f, c.sillTop + 0.002f, 1.01f, c.sillTop + 0.002f,
                                          0.007f, Mix(top, k_white, 0.3f)));
}

} // namespace

// The smallest v at which this ridge is ground; above it lies sky or a farther ridge.
float SceneContext::GroundTop(std::size_t ridge, float u) const {
    return scene.ridges[ridge].CrestAt(u);
}

// The lower end of the ground still visible at u: the ridge's floor, the picture's bottom, the
// water's edge for ridges behind the water, or the highest nearer crest, whichever comes first.
// With a floor of 1 and nearer crests at 0.8 and 0.7 it is 0.7. Where a nearer ridge hides this
// one entirely the result is less than GroundTop, so a caller has to test the difference before
// placing things.
float SceneContext::GroundBottom(std::size_t ridge, float u) const {
    float bottom = std::min(scene.ridges[ridge].floor, 1.0f);
    if (ridge < scene.ridgesBehindWater) {
        bottom = std::min(bottom, scene.water.v);
    }
    for (std::size_t nearer = ridge + 1; nearer < scene.ridges.size(); ++nearer) {
        bottom = std::min(bottom, scene.ridges[nearer].CrestAt(u));
    }
    return bottom;
}

// Perspective scale: 0 at the horizon and above, 1 at the bottom edge. With the horizon at 0.5, v
// = 0.75 gives 0.5. The horizon must be less than 1, or the division fails.
float SceneContext::Nearness(float v) const {
    return std::clamp((v - scene.horizon) / (1.0f - scene.horizon), 0.0f, 1.0f);
}

// Fits fixed colours to the time of day. By day they pass unchanged; at night a white channel over
// a horizon channel of 0.2 becomes (0.65 + 0.07) * 0.85, about 0.61.
Rgb SceneContext::Lit(Rgb colour) const {
    return night ? Mix(colour, palette.skyHorizon, 0.35f) * 0.85f : colour;
}

// ---- on the land ------------------------------------------------------------------------------

void AddGroves(SceneContext& c, std::size_t ridge) {
    const Ridge& land = c.scene.ridges[ridge];
    // Foliage is a darker shade of the ridge's own bottom colour, so groves on far ridges keep the
    // tone of their distance.
    const Rgb leaf = land.bottom * 0.8f;
    const Rgb lit = Mix(leaf, c.palette.sun, c.night ? 0.08f : 0.25f);
    const Rgb trunk = leaf * 0.7f;
    const int groves = 2 + static_cast<int>(c.random.Index(4));
    std::vector<std::pair<float, std::vector<Shape>>> figures;
    for (int g = 0; g < groves; ++g) {
        const float u = c.Range(0.05, 0.95);
        const float top = c.GroundTop(ridge, u);
        const float v = top + (c.GroundBottom(ridge, u) - top) * c.Range(0.08, 0.55);
        // From 0.02 at the horizon to 0.11 at the bottom edge. Everything else in the grove is a
        // multiple of s, so it shrinks as a whole with distance.
        const float s = 0.02f + 0.09f * c.Nearness(v);
        const bool onStrip = std::any_of(
            c.scene.strips.begin(), c.scene.strips.end(), [&](const GroundStrip& strip) {
                // Turns v into the strip's own parameter, 0 at its far end and 1 at the bottom
                // edge. The sideways distance is multiplied by the aspect to compare it with a
                // half-width in v units, and s is added to keep the crowns off too. This sees just
                // the strips already in the scene, so AddStrip has to run before AddGroves for
                // paths and streams to stay clear.
                const float t = std::clamp((v - strip.farV) / (1.0f - strip.farV), 0.0f, 1.0f);
                return std::abs(u - strip.CentreAt(t)) * c.aspect < strip.HalfWidthAt(t) + s;
            });
        // The grove is dropped, not moved, so a scene may end up with fewer groves than drawn, or
        // none.
        if (onStrip) {
            continue;
        }
        std::vector<Shape> grove;
        const int trees = 2 + static_cast<int>(c.random.Index(4));
        for (int i = 0; i < trees; ++i) {
            const Frame f{u + c.Range(-0.6, 0.6) * s / c.aspect, v + c.Range(-0.05, 0.05) * s,
                          c.aspect};
            const float r = s * c.Range(0.28, 0.4);
            // The trunk goes in before the crown. It reaches 1.3 r up while the crown, centred at
            // 1.5 r, comes down to 0.6 r, so the crown hides the trunk's top.
            grove.push_back(Segment(f.u, f.v, f.u, f.V(-1.3f * r), 0.12f * r, trunk));
            grove.push_back(Ellipse(f.u, f.V(-1.5f * r), r, r * 0.9f, lit, leaf));
        }
        // The whole grove sorts by its common ground point, so its trees stay together and are not
        // mixed with those of another grove.
        figures.emplace_back(v, std::move(grove));
    }
    AppendByDepth(figures, c.scene.ridgeShapes[ridge]);
}

void AddSheep(SceneContext& c, std::size_t ridge) {
    const Rgb wool = c.Lit(Mix(k_white, c.palette.skyHorizon, 0.12f));
    const Rgb woolShade = Mix(wool, c.Lit(c.palette.landNear), 0.3f);
    const Rgb dark = c.Lit(Mix(Rgb::Hex(0x3B3444), c.palette.landNear, 0.25f));
    const int count = 2 + static_cast<int>(c.random.Index(5));
    const float centre = c.Range(0.25, 0.75);
    std::vector<std::pair<float, std::vector<Shape>>> flock;
    for (int i = 0; i < count; ++i) {
        // Keeps the flock around one centre and its members away from the picture's sides, where
        // they would be cut off.
        const float u = std::clamp(centre + c.Range(-0.25, 0.25), 0.06f, 0.94f);
        const float top = c.GroundTop(ridge, u);
        const float bottom = c.GroundBottom(ridge, u);
        // Also catches a negative difference, where a nearer ridge covers the ground. Such a sheep
        // is left out, so the flock can be smaller than count or empty.
        if (bottom - top < 0.03f) {
            continue;
        }
        const float v = top + (bottom - top) * c.Range(0.3, 0.8);
        const float s = 0.04f + 0.13f * c.Nearness(v);
        const Frame f{u, v, c.aspect, c.random.Chance(0.5) ? 1.0f : -1.0f};
        std::vector<Shape> sheep;
        for (float x : {-0.3f, -0.16f, 0.14f, 0.28f}) {
            // Legs come first so that the body covers their tops: they reach 0.3 s above the
            // ground, while the lower edge of the body is at 0.21 s in the middle.
            sheep.push_back(Segment(f.U(x * s), f.V(-0.3f * s), f.U(x * s), v, 0.075f * s, dark));
        }
        sheep.push_back(Ellipse(u, f.V(-0.48f * s), 0.48f * s, 0.27f * s, wool, woolShade));
        for (int puff = 0; puff < 5; ++puff) {
            // Five overlapping puffs from -0.34 s to 0.34 s along the back break up the smooth
            // outline of the body.
            const float x = (-0.34f + 0.17f * static_cast<float>(puff)) * s;
            sheep.push_back(Ellipse(f.U(x), f.V(-0.64f * s + c.Range(-0.02, 0.02) * s), 0.16f * s,
                                    0.15f * s, wool, Mix(wool, woolShade, 0.5f)));
        }
        // Painted after the wool, on the side the sheep faces. The tilt goes through the frame, so
        // the head droops forwards in both directions.
        sheep.push_back(Ellipse(f.U(0.5f * s), f.V(-0.62f * s), 0.15f * s, 0.11f * s, dark, dark,
                                f.Angle(0.35f)));
        sheep.push_back(
            LensBetween(f, 0.44f * s, -0.7f * s, 0.36f * s, -0.62f * s, 0.05f * s, dark, dark));
        flock.emplace_back(v, std::move(sheep));
    }
    AppendByDepth(flock, c.scene.ridgeShapes[ridge]);
}

void AddFlowers(SceneContext& c, std::size_t ridge) {
    const Rgb stem = c.palette.landNear * 0.8f;
    const Rgb colours[] = {c.Lit(c.palette.accent), c.Lit(Mix(k_white, c.palette.skyHorizon, 0.1f)),
                           c.Lit(Rgb::Hex(0xFFD43B)), c.Lit(Rgb::Hex(0xF783AC))};
    const Rgb heart = c.Lit(Rgb::Hex(0xFFA94D));
    const int count = 14 + static_cast<int>(c.random.Index(18));
    std::vector<std::pair<float, std::vector<Shape>>> field;
    for (int i = 0; i < count; ++i) {
        const float u = c.Range(0.03, 0.97);
        const float top = c.GroundTop(ridge, u);
        const float bottom = c.GroundBottom(ridge, u);
        // Ground that is hidden or too thin gets no flower, so fewer than count may appear.
        if (bottom - top < 0.02f) {
            continue;
        }
        // Most flowers stand near the front of the ground.
        const float v = top + (bottom - top) * std::sqrt(c.Range(0.05, 1.0));
        // A flower is 0.04 in size at the bottom edge and 0.008 at the horizon.
        const float s = 0.008f + 0.032f * c.Nearness(v);
        const Rgb petal = colours[c.random.Index(std::size(colours))];
        const float headV = v - 1.6f * s;
        std::vector<Shape> flower;
        // A lower limit keeps distant stems visible: at s = 0.008 the scaled thickness would be
        // 0.00096 and is raised to 0.0012.
        flower.push_back(Segment(u, v, u, headV, std::max(0.12f * s, 0.0012f), stem));
        const float turn = c.Range(0, 2 * k_pi);
        for (int p = 0; p < 5; ++p) {
            // Five petals 72 degrees apart; the shared random turn keeps flowers from all standing
            // alike.
            const float angle = turn + static_cast<float>(p) * 2.0f * k_pi / 5.0f;
            flower.push_back(Ellipse(u + std::cos(angle) * 0.42f * s / c.aspect,
                                     headV + std::sin(angle) * 0.42f * s, 0.36f * s, 0.24f * s,
                                     petal, Mix(petal, stem, 0.15f), angle));
        }
        // Last, because it covers the inner ends of the petals, which begin 0.06 s from the
        // centre, well inside its radius of 0.2 s.
        flower.push_back(Ellipse(u, headV, 0.2f * s, 0.2f * s, heart, heart));
        field.emplace_back(v, std::move(flower));
    }
    AppendByDepth(field, c.scene.ridgeShapes[ridge]);
}

void AddCity(SceneContext& c, std::size_t ridge) {
    const Ridge& land = c.scene.ridges[ridge];
    const Rgb wall = c.night ? Mix(land.top, c.palette.skyTop, 0.2f) * 0.7f
                             : Mix(Mix(k_white, c.palette.glow, 0.5f), land.bottom, 0.2f);
    // At night the windows are a fixed warm light, not dimmed by Lit; by day they are darker than
    // the wall.
    const Rgb window = c.night ? Rgb::Hex(0xFFD98A) : Mix(wall, c.palette.landNear, 0.45f);
    const float centre = c.Range(0.25, 0.75);
    const int count = 7 + static_cast<int>(c.random.Index(6));
    const float spacing = 0.036f;
    std::vector<std::pair<float, std::vector<Shape>>> buildings;
    for (int i = 0; i < count; ++i) {
        // Steps of 0.036 are less than the width of many houses, so the buildings overlap into one
        // skyline. The row is spread around centre: seven buildings stand at -3.5 to 2.5 steps,
        // before the small jitter.
        const float u = centre + (static_cast<float>(i) - count / 2.0f) * spacing / c.aspect +
                        c.Range(-0.006, 0.006);
        const bool tower = c.random.Chance(0.18);
        const float w = tower ? c.Range(0.016, 0.024) : c.Range(0.028, 0.05);
        const float h = tower ? c.Range(0.09, 0.13) : c.Range(0.03, 0.07);
        // The foot goes 0.018 below the crest so that no gap opens under a building on a slope.
        // The top takes this off again, so h is the height above the crest.
        const float base = c.GroundTop(ridge, u) + 0.018f;
        const float top = base - 0.018f - h;
        const Frame f{u, top, c.aspect};
        const Rgb face = wall * c.Range(0.9, 1.05);
        std::vector<Shape> building;
        // The lower colour is the ridge's own top colour, which lets the foot of the wall merge
        // with the ground.
        building.push_back(Polygon(
            {f.At(-w / 2, 0), f.At(w / 2, 0), f.At(w / 2, base - top), f.At(-w / 2, base - top)},
            face, land.top));
        // A tower gets a pointed roof that overhangs the wall a little; about a quarter of the
        // other buildings get a dome. The chance of a dome is drawn for those others alone, so
        // changing how often towers come also shifts the random numbers of everything drawn later.
        if (tower) {
            building.push_back(
                Polygon({f.At(-w * 0.65f, 0.002f), f.At(w * 0.65f, 0.002f), f.At(0, -w * 1.4f)},
                        Mix(face, c.palette.accent, 0.25f), face));
        } else if (c.random.Chance(0.25)) {
            building.push_back(Ellipse(u, top, w * 0.42f, w * 0.38f, face, face));
        }
        for (int k = 0; k < 2; ++k) {
            const float x = (k == 0 ? -0.22f : 0.22f) * w;
            const float y = h * c.Range(0.25, 0.55);
            building.push_back(Polygon({f.At(x - 0.08f * w, y), f.At(x + 0.08f * w, y),
                                        f.At(x + 0.08f * w, y + 0.1f * w + 0.003f),
                                        f.At(x - 0.08f * w, y + 0.1f * w + 0.003f)},
                                       window, window));
        }
        // Taller buildings behind lower ones.
        buildings.emplace_back(-h, std::move(building));
    }
    AppendByDepth(buildings, c.scene.ridgeShapes[ridge]);
}

void AddStrip(SceneContext& c, std::size_t ridge, bool water) {
    // One course for both a path and a stream: narrow at the crest, wide at the bottom edge, which
    // gives it depth. It is kept as data, and AddGroves reads it to stay clear.
    GroundStrip strip;
    strip.water = water;
    strip.ridge = ridge;
    strip.farU = c.Range(0.35, 0.65);
    // Starts just below the crest, so that the far end does not stick out above the ridge line.
    strip.farV = c.GroundTop(ridge, strip.farU) + 0.004f;
    strip.nearU = c.Range(0.3, 0.7);
    strip.farHalfWidth = water ? 0.005f : 0.003f;
    strip.nearHalfWidth = water ? c.Range(0.1, 0.15) : c.Range(0.055, 0.085);
    // At least 0.07 to one side or the other, so the course is never quite straight.
    strip.wiggle = c.Range(0.07, 0.15) * (c.random.Chance(0.5) ? 1.0f : -1.0f);
    strip.phase = c.Range(0, 1);
    // The palette is already the one of the time of day; water shows the light of the sky.
    strip.colour = water ? Mix(c.palette.water, c.palette.skyHorizon, c.night ? 0.6f : 0.35f)
                         : Mix(Mix(c.palette.glow, c.palette.landFar, 0.4f), k_white, 0.15f);
    strip.edge = Mix(strip.colour, c.palette.landNear, water ? 0.5f : 0.3f);
    c.scene.strips.push_back(strip);
}

// ---- on the water -----------------------------------------------------------------------------

void AddBoat(SceneContext& c) {
    const float waterline = c.scene.water.v;
    // Just below the waterline, which puts the boat on the far part of the water.
    const float v = waterline + c.Range(0.012, 0.05);
    // Nearness counts from the horizon, not from the waterline: with the horizon at 0.5, a boat at
    // v = 0.55 has 0.1 and a size of 0.1.
    const float s = 0.07f + 0.3f * c.Nearness(v);
    const Frame f{c.Range(0.2, 0.8), v, c.aspect, c.random.Chance(0.5) ? 1.0f : -1.0f};
    const Rgb hull = c.Lit(Mix(Rgb::Hex(0x6B4A3A), c.palette.landNear, 0.3f));
    const Rgb sail = c.Lit(Mix(k_white, c.palette.glow, 0.25f));
    auto& shapes = c.scene.waterShapes;
    // The shadow is painted before the hull, so that only the part below and beside the hull
    // remains visible.
    Shape shadow = Ellipse(f.u, f.V(0.03f * s), 0.42f * s, 0.03f * s, hull * 0.8f, hull * 0.8f);
    shadow.alpha = 0.35f;
    shapes.push_back(shadow);
    shapes.push_back(Polygon({f.At(-0.5f * s, -0.1f * s), f.At(0.5f * s, -0.12f * s),
                              f.At(0.36f * s, 0.02f * s), f.At(-0.38f * s, 0.02f * s)},
                             hull, hull * 0.7f));
    // The mast stands at offset 0, and both sails start 0.03 s away from it, so it stays visible
    // between them.
    shapes.push_back(
        Segment(f.U(0.0f), f.V(-0.1f * s), f.U(0.0f), f.V(-0.95f * s), 0.022f * s, hull * 0.8f));
    shapes.push_back(Polygon(
        {f.At(0.03f * s, -0.92f * s), f.At(0.03f * s, -0.18f * s), f.At(0.44f * s, -0.2f * s)},
        sail, Mix(sail, c.palette.skyHorizon, 0.3f)));
    // The sail on the stern side is smaller and a little darker, which sets it apart from the
    // larger one.
    shapes.push_back(Polygon(
        {f.At(-0.03f * s, -0.82f * s), f.At(-0.03f * s, -0.2f * s), f.At(-0.36f * s, -0.2f * s)},
        sail * 0.93f, Mix(sail, c.palette.skyHorizon, 0.4f) * 0.93f));
}

void AddFish(SceneContext& c) {
    const float waterline = c.scene.water.v;
    const int count = 1 + static_cast<int>(c.random.Index(3));
    const Rgb top = c.Lit(Mix(k_white, c.palette.water, 0.35f));
    const Rgb belly = c.Lit(Mix(c.palette.water, c.palette.landNear, 0.35f));
    const Rgb splash = c.Lit(Mix(k_white, c.palette.skyHorizon, 0.2f));
    std::vector<std::pair<float, std::vector<Shape>>> school;
    for (int i = 0; i < count; ++i) {
        // Between a quarter and 70 percent of the way from the waterline to the bottom edge, so
        // rings lie clear of both.
        const float v = waterline + (1.0f - waterline) * c.Range(0.25, 0.7);
        const float s = 0.07f + 0.14f * c.Nearness(v);
        const Frame f{c.Range(0.15, 0.85), v, c.aspect, c.random.Chance(0.5) ? 1.0f : -1.0f};
        std::vector<Shape> fish;
        Shape ring = Ellipse(f.u, v, 0.55f * s, 0.1f * s, splash, splash);
        // A ring thickness above zero leaves the ellipse open in the middle, as for the handle of
        // the lamp.
        ring.ring = 0.035f * s;
        ring.alpha = 0.7f;
        fish.push_back(ring);
        // Leaping up and away from the ring it left.
        const float rise = c.Range(0.35, 0.6);
        // A second frame around the middle of the fish, forward of the ring and above it. Its u is
        // already mirrored by f, and it takes over the facing so that offsets from the new centre
        // mirror as well.
        const Frame body{f.U(0.35f * s), f.V(-0.5f * s), c.aspect, f.facing};
        const float cosA = std::cos(rise);
        const float sinA = std::sin(rise);
        // Turns a point of the level fish, with x towards the nose, by the angle of the leap. With
        // a rise of 0.5 the point (0.3, 0) goes to about (0.26, -0.14): forwards and up.
        const auto along = [&](float x, float y) {
            return body.At(x * cosA + y * sinA, -x * sinA + y * cosA);
        };
        // The tail begins at -0.42 s, inside the body that ends at -0.5 s, and is painted first so
        // that the body hides the join.
        fish.push_back(Polygon(
            {along(-0.42f * s, 0.0f), along(-0.66f * s, -0.17f * s), along(-0.62f * s, 0.17f * s)},
            top, belly));
        // The angle is negative because v grows downwards; it must match the turn in along, or the
        // tail and eye would leave the body.
        fish.push_back(Lens(body.u, body.v, s, 0.36f * s, body.Angle(-rise), top, belly));
        const auto eye = along(0.3f * s, -0.04f * s);
        fish.push_back(Ellipse(eye[0], eye[1], 0.035f * s, 0.035f * s, belly * 0.5f, belly * 0.5f));
        for (int d = 0; d < 4; ++d) {
            fish.push_back(Ellipse(f.U(c.Range(-0.3, 0.3) * s), f.V(-c.Range(0.05, 0.25) * s),
                                   0.025f * s, 0.025f * s, splash, splash));
        }
        school.emplace_back(v, std::move(fish));
    }
    AppendByDepth(school, c.scene.nearShapes);
}

// ---- in the sky -------------------------------------------------------------------------------

void AddDove(SceneContext& c) {
    const float s = c.Range(0.26, 0.34);
    // Away from the sun, so that white does not fly over white.
    const float sunU = c.scene.sun.u;
    // A sun at 0.8 gives a range of 0.2 to 0.5. The limits 0.22 and 0.78 keep the range from
    // turning round when the sun is near the middle: at 0.51 the upper end would be 0.21, almost
    // nothing.
    const float u = sunU > 0.5f ? c.Range(0.2, std::max(0.22f, sunU - 0.3f))
                                : c.Range(std::min(0.78f, sunU + 0.3f), 0.8);
    // Faces away from the sun. The lower limit of 0.26 keeps the height range valid when the
    // horizon is high.
    const Frame f{u, c.Range(0.24, std::max(0.26, c.scene.horizon - 0.16)), c.aspect,
                  sunU > u ? -1.0f : 1.0f};
    const Rgb white = Mix(k_white, c.palette.skyHorizon, c.night ? 0.25f : 0.06f);
    const Rgb shade = Mix(white, c.palette.skyTop, 0.35f);
    const Rgb beak = Rgb::Hex(0xF2A65A);
    const Rgb leaf = Mix(c.palette.landNear, Rgb::Hex(0x69DB7C), 0.4f);
    auto& shapes = c.scene.nearShapes;
    // The far wing goes in before the body and the near wing at the very end, so the body lies
    // between them.
    shapes.push_back(LensBetween(f, 0.02f * s, -0.04f * s, -0.16f * s, -0.48f * s, 0.15f * s, shade,
                                 Mix(shade, white, 0.3f)));
    shapes.push_back(Polygon({f.At(-0.14f * s, -0.02f * s), f.At(-0.44f * s, -0.1f * s),
                              f.At(-0.46f * s, 0.06f * s), f.At(-0.14f * s, 0.04f * s)},
                             white, shade));
    shapes.push_back(Lens(f.u, f.v, 0.46f * s, 0.17f * s, f.Angle(-0.12f), white, shade));
    shapes.push_back(Ellipse(f.U(0.22f * s), f.V(-0.06f * s), 0.07f * s, 0.065f * s, white, white));
    shapes.push_back(Polygon(
        {f.At(0.28f * s, -0.075f * s), f.At(0.34f * s, -0.05f * s), f.At(0.28f * s, -0.035f * s)},
        beak, beak));
    shapes.push_back(Ellipse(f.U(0.235f * s), f.V(-0.075f * s), 0.011f * s, 0.011f * s,
                             Rgb::Hex(0x2B2F4C), Rgb::Hex(0x2B2F4C)));
    if (c.random.Chance(0.6)) {
        // An olive twig in its beak.
        shapes.push_back(Segment(f.U(0.32f * s), f.V(-0.05f * s), f.U(0.42f * s), f.V(0.04f * s),
                                 0.012f * s, leaf * 0.8f));
        // t is the place along the twig: 0.6 gives the point (0.38, 0.004) in units of s, on the
        // line from (0.32, -0.05) to (0.42, 0.04).
        for (float t : {0.35f, 0.6f, 0.85f}) {
            const float x = 0.32f + 0.1f * t;
            const float y = -0.05f + 0.09f * t;
            // The middle leaf points to the other side. The exact comparison holds because t comes
            // from the same literal.
            const float side = t == 0.6f ? -1.0f : 1.0f;
            shapes.push_back(LensBetween(f, x * s, y * s, (x + 0.05f * side) * s, (y + 0.035f) * s,
                                         0.025f * s, leaf, leaf * 0.85f));
        }
    }
    shapes.push_back(LensBetween(f, 0.06f * s, -0.04f * s, 0.16f * s, -0.52f * s, 0.17f * s, white,
                                 Mix(white, shade, 0.4f)));
}

void AddRain(SceneContext& c) {
    const Rgb drop = Mix(k_white, c.palette.skyHorizon, 0.3f);
    // One slant for the whole shower, so the streaks stay parallel; length and alpha vary by
    // streak and give it depth.
    const float slant = c.Range(-0.25, 0.25);
    const int count = 160 + static_cast<int>(c.random.Index(120));
    for (int i = 0; i < count; ++i) {
        // Starts beyond both sides, so that slanted streaks also fill the edges.
        const float u = c.Range(-0.1, 1.1);
        const float v = c.Range(0.05, 1.0);
        const float length = c.Range(0.025, 0.05);
        Shape streak = Segment(u, v, u + slant * length / c.aspect, v + length, 0.0018f, drop);
        streak.alpha = c.Range(0.18, 0.38);
        c.scene.nearShapes.push_back(streak);
    }
}

void AddRainbow(SceneContext& c) {
    // Values in braces are evaluated from left to right, so the three draws keep their order and
    // the seed its picture. The last value is lower at night, for a fainter bow.
    c.scene.rainbow = {c.Range(0.3, 0.7), c.scene.horizon + c.Range(0.05, 0.2), c.Range(0.4, 0.55),
                       0.07f, c.night ? 0.14f : 0.32f};
}

// ---- frames -----------------------------------------------------------------------------------

void AddDoorway(SceneContext& c) {
    const Rgb wall = c.night ? Mix(c.palette.landFar, c.palette.skyTop, 0.4f) * 0.85f
                             : Mix(Mix(c.palette.glow, c.palette.landFar, 0.45f), k_white, 0.25f);
    Shape arch;
    arch.kind = ShapeKind::Arch;
    arch.u = 0.5f + c.Range(-0.04, 0.04);
    arch.a = c.Range(0.27, 0.33);
    arch.v = c.Range(0.3, 0.36);
    arch.colour = wall;
    arch.lower = wall * 0.7f;
    c.scene.frameShapes.push_back(arch);
    // a is half the opening in v units: with a = 0.3 and an aspect of 1.5 the opening reaches 0.2
    // to each side of arch.u.
    const float left = arch.u - arch.a / c.aspect;
    const float right = arch.u + arch.a / c.aspect;
    // A threshold as wide as the opening, carried past the bottom edge of the picture.
    c.scene.frameShapes.push_back(
        Polygon({{left, 0.95f}, {right, 0.95f}, {right, 1.01f}, {left, 1.01f}},
                Mix(wall, k_white, 0.15f), wall * 0.85f));
}

void AddBread(SceneContext& c) {
    // Must come first: it sets sillTop, from which the loaves take their height, and puts the sill
    // beneath them in the painting order.
    AddSill(c);
    const Rgb crust = c.Lit(Rgb::Hex(0xE0A860));
    const Rgb under = c.Lit(Rgb::Hex(0xA8652E));
    const Rgb cut = c.Lit(Rgb::Hex(0xF3D29A));
    const int loaves = 2 + static_cast<int>(c.random.Index(2));
    float u = c.Range(0.12, 0.2);
    for (int i = 0; i < loaves; ++i) {
        const float a = c.Range(0.07, 0.1);
        const float b = a * c.Range(0.5, 0.62);
        // u is the left edge of the loaf, so the centre is a further on. With b = 0.05 the centre
        // is 0.035 above the sill's edge and the bottom 0.015 below it, so the loaf rests on the
        // surface, not on its rim.
        const Frame f{u + a / c.aspect, c.sillTop + 0.005f - b * 0.8f, c.aspect};
        c.scene.frameShapes.push_back(Ellipse(f.u, f.v, a, b, crust, under));
        // Three slanted cuts across the upper half, evenly spaced around the middle.
        for (int k = -1; k <= 1; ++k) {
            const float x = 0.42f * a * static_cast<float>(k);
            c.scene.frameShapes.push_back(Segment(f.U(x - 0.12f * a), f.V(-0.55f * b),
                                                  f.U(x + 0.12f * a), f.V(-0.85f * b), 0.008f,
                                                  cut));
        }
        // Moves on by the whole width and a small gap, so loaves do not overlap: a = 0.08 at an
        // aspect of 1.6 gives 0.11.
        u += 2.0f * a / c.aspect + 0.01f;
    }
}

void AddLamp(SceneContext& c) {
    AddSill(c);
    // An oil lamp of clay: a round body, a spout with the flame, a ring handle; s is its length.
    const float s = c.Range(0.24, 0.3);
    const Frame f{c.Range(0.6, 0.78), c.sillTop + 0.005f, c.aspect,
                  c.random.Chance(0.5) ? 1.0f : -1.0f};
    const Rgb clay = c.Lit(Rgb::Hex(0xC98A5A));
    const Rgb clayShade = c.Lit(Rgb::Hex(0x8A4A2A));
    // Glow and both parts of the flame use this one point, so they stay on the spout whichever way
    // the lamp faces.
    const auto flameAt = f.At(0.44f * s, -0.3f * s);
    Shape glow;
    glow.kind = ShapeKind::Glow;
    glow.u = flameAt[0];
    glow.v = flameAt[1];
    glow.a = 0.16f;
    glow.colour = Rgb::Hex(0xFFC870);
    glow.alpha = c.night ? 0.75f : 0.45f;
    auto& shapes = c.scene.frameShapes;
    // The glow comes first, so the lamp is painted over its light and keeps its own colours.
    shapes.push_back(glow);
    Shape handle =
        Ellipse(f.U(-0.34f * s), f.V(-0.16f * s), 0.1f * s, 0.09f * s, clayShade, clayShade);
    handle.ring = 0.032f * s;
    shapes.push_back(handle);
    shapes.push_back(Polygon({f.At(0.12f * s, -0.22f * s), f.At(0.48f * s, -0.26f * s),
                              f.At(0.5f * s, -0.19f * s), f.At(0.12f * s, -0.08f * s)},
                             clay, clayShade));
    // Centre height and half-height are both 0.14 s, so the body just touches the frame's origin
    // on the sill. It also covers the inner ends of the spout and handle.
    shapes.push_back(Ellipse(f.u, f.V(-0.14f * s), 0.3f * s, 0.14f * s, clay, clayShade));
    shapes.push_back(Ellipse(f.U(-0.04f * s), f.V(-0.24f * s), 0.07f * s, 0.028f * s,
                             clayShade * 0.7f, clayShade * 0.7f));
    // Upright flames need no mirroring. This one runs from 0.02 s below the spout point to 0.2 s
    // above it, and the white core painted next stays inside. Their colours skip Lit, since a
    // flame does not dim at night.
    shapes.push_back(Lens(flameAt[0], flameAt[1] - 0.09f * s, 0.22f * s, 0.09f * s, -k_pi / 2,
                          Rgb::Hex(0xFFF4C0), Rgb::Hex(0xFFA040)));
    shapes.push_back(Lens(flameAt[0], flameAt[1] - 0.05f * s, 0.1f * s, 0.04f * s, -k_pi / 2,
                          k_white, Rgb::Hex(0xFFF4C0)));
}

void AddVine(SceneContext& c) {
    const bool left = c.random.Chance(0.5);
    const float side = left ? 1.0f : -1.0f;
    const Rgb wood = c.Lit(Mix(Rgb::Hex(0x6B5A3A), c.palette.landNear, 0.3f));
    const Rgb leafColour = c.Lit(Mix(c.palette.landNear, Rgb::Hex(0x69DB7C), 0.35f));
    const Rgb grape = c.Lit(Rgb::Hex(0x7A4FA0));
    const Rgb grapeShade = c.Lit(Rgb::Hex(0x4B2E6E));
    // Starts just outside the picture, so the cut end of the stem does not show.
    float u = left ? -0.02f : 1.02f;
    float v = c.Range(-0.02, 0.1);
    // A right-hand vine uses pi minus the angle, the mirror image of a left-hand one; both set out
    // inwards and slightly down.
    float angle = left ? c.Range(0.1, 0.5) : k_pi - c.Range(0.1, 0.5);
    // The sign makes the stem curl downwards on both sides. From 0.3 with a bend of 0.1, the ninth
    // piece points at 1.1.
    const float bend = c.Range(0.08, 0.18) * side;
    const float step = c.Range(0.045, 0.06);
    auto& shapes = c.scene.frameShapes;
    std::vector<Shape> leaves;
    std::vector<Shape> clusters;
    for (int i = 0; i < 9; ++i) {
        const float t = static_cast<float>(i) / 9.0f;
        const float u1 = u + std::cos(angle) * step / c.aspect;
        const float v1 = v + std::sin(angle) * step;
        // The stem tapers from 0.014 at the edge to about 0.0065 at the last piece.
        shapes.push_back(Segment(u, v, u1, v1, 0.014f * (1.0f - 0.6f * t), wood));
        if (i % 2 == 1) {
            // A leaf of three lobes on a short stalk, above the stem.
            const float up = angle - side * 1.2f;
            const float size = 0.05f * (1.0f - 0.35f * t);
            // The angle already carries the vine's side, so this frame and the one for the grapes
            // keep the default facing; mirroring again would turn the leaves back.
            const Frame leaf{u1 + std::cos(up) * size * 0.9f / c.aspect,
                             v1 + std::sin(up) * size * 0.9f, c.aspect};
            for (float lobe : {-0.75f, 0.0f, 0.75f}) {
                const float a = up + lobe;
                // The lens is centred 0.45 of its length away, so the three lobes overlap slightly
                // at the stalk and read as one leaf.
                leaves.push_back(Lens(leaf.U(std::cos(a) * size * 0.45f),
                                      leaf.V(std::sin(a) * size * 0.45f), size,
                                      size * (lobe == 0.0f ? 0.75f : 0.6f), a,
                                      Mix(leafColour, c.palette.sun, 0.15f), leafColour * 0.85f));
            }
        } else if (i > 0 && clusters.size() < 40) {
            // A bunch of grapes hanging below the stem, widest at the top.
            const float r = 0.013f * (1.0f - 0.3f * t);
            const Frame bunch{u1, v1 + r, c.aspect};
            // Thirteen grapes and a highlight make 14 shapes. The limit of 40 is tested before a
            // bunch is added, at 0, 14 and 28, so three bunches hang from the vine; at 42 the
            // fourth is left out.
            constexpr int rows[] = {4, 3, 3, 2, 1};
            for (int row = 0; row < 5; ++row) {
                for (int k = 0; k < rows[row]; ++k) {
                    // Centres the row: four grapes sit at -2.85, -0.95, 0.95 and 2.85 r. A spacing
                    // of 1.9 r is less than a grape's width, so neighbours touch.
                    const float x = (static_cast<float>(k) - (rows[row] - 1) / 2.0f) * 1.9f * r;
                    const float y = static_cast<float>(row) * 1.7f * r;
                    clusters.push_back(Ellipse(bunch.U(x), bunch.V(y), r, r, grape, grapeShade));
                }
            }
            clusters.push_back(Ellipse(bunch.U(-0.5f * r), bunch.V(-0.3f * r), 0.35f * r, 0.3f * r,
                                       Mix(grape, k_white, 0.5f), Mix(grape, k_white, 0.5f)));
        }
        u = u1;
        v = v1;
        angle += bend;
    }
    // Held back until the stem is complete, so that later pieces of it do not cross the grapes,
    // and the leaves end up on top of both.
    shapes.insert(shapes.end(), clusters.begin(), clusters.end());
    shapes.insert(shapes.end(), leaves.begin(), leaves.end());
}

void AddWheat(SceneContext& c) {
    const Rgb stalk = c.Lit(Rgb::Hex(0xC99A45));
    const Rgb grain = c.Lit(Mix(Rgb::Hex(0xE8BE62), c.palette.glow, 0.2f));
    const Rgb grainShade = c.Lit(Rgb::Hex(0xB88635));
    // A sheaf in one corner or a row along the whole bottom.
    const int where = static_cast<int>(c.random.Index(3));
    // 0 is the left corner up to 0.38, 1 the right corner from 0.62, and 2 the whole width, which
    // gets 16 to 21 stalks where a corner gets 8 to 12.
    const float from = where == 0 ? 0.0f : where == 1 ? 0.62f : 0.0f;
    const float to = where == 0 ? 0.38f : 1.0f;
    const int count = where == 2 ? 16 + static_cast<int>(c.random.Index(6))
                                 : 8 + static_cast<int>(c.random.Index(5));
    auto& shapes = c.scene.frameShapes;
    for (int i = 0; i < count; ++i) {
        // One slot per stalk, with the jitter kept inside it, so stalks neither bunch up nor leave
        // wide gaps. In the left corner with ten stalks, number 3 stands between 0.122 and 0.144.
        const float u = from + (to - from) * (static_cast<float>(i) + c.Range(0.2, 0.8)) /
                                   static_cast<float>(count);
        const float topV = c.Range(0.64, 0.8);
        const float lean = c.Range(-0.12, 0.12);
        // The lean grows with the stalk's height: 0.1 on a stalk that ends at 0.7 moves the tip by
        // 0.032 in v units.
        const float topU = u + lean * (1.02f - topV) / c.aspect;
        // Rooted below the bottom edge, so the lower end is out of sight.
        shapes.push_back(Segment(u, 1.02f, topU, topV, 0.005f, stalk));
        // Multiplying by the aspect brings the sideways part back to v units, so the ear continues
        // the stalk in a straight line.
        const float angle = std::atan2(topV - 1.02f, (topU - u) * c.aspect);
        const float dx = std::cos(angle);
        const float dy = std::sin(angle);
        // The ear starts at the stalk's tip and goes on beyond it: eight grains 0.012 apart, on
        // alternate sides.
        for (int g = 0; g < 8; ++g) {
            const float along = 0.012f * static_cast<float>(g);
            const float side = g % 2 == 0 ? 1.0f : -1.0f;
            const float gu = topU + dx * along / c.aspect;
            const float gv = topV + dy * along;
            const float tilt = angle + side * 0.45f;
            // Moved out by nearly half its length along its tilt, so the grain's inner end sits on
            // the ear's axis.
            shapes.push_back(Lens(gu + std::cos(tilt) * 0.01f / c.aspect,
                                  gv + std::sin(tilt) * 0.01f, 0.022f, 0.009f, tilt, grain,
                                  grainShade));
        }
        // A thin bristle in the same direction, starting just past the last grain's place at
        // 0.084.
        shapes.push_back(Segment(topU + dx * 0.088f / c.aspect, topV + dy * 0.088f,
                                 topU + dx * 0.115f / c.aspect, topV + dy * 0.115f, 0.0015f,
                                 grain));
    }
}

} // namespace Quillory::ContentMedia
