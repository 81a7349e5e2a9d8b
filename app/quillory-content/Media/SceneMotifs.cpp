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

// Here a and b are half extents in v units: AddBread puts a loaf's centre a to the right of its
// edge and then moves on by 2 * a. Callers that want an outline or transparency set ring or alpha
// on the returned shape.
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

// Unlike the radii of Ellipse, length and width are full extents, as LensBetween passes the whole
// distance between two points. The shape is built as an ellipse and only its kind is changed, so a
// new field set in Ellipse also reaches lenses.
Shape Lens(float u, float v, float length, float width, float angle, Rgb colour, Rgb lower) {
    Shape shape = Ellipse(u, v, length, width, colour, lower, angle);
    shape.kind = ShapeKind::Lens;
    return shape;
}

// Points are picture coordinates, not v units, so callers working around a point pass them through
// Frame::At first. The outline has to be convex; a form with notches, such as the crown, is put
// together from several polygons.
Shape Polygon(std::vector<std::array<float, 2>> points, Rgb colour, Rgb lower) {
    Shape shape;
    shape.kind = ShapeKind::Polygon;
    shape.points = std::move(points);
    shape.colour = colour;
    shape.lower = lower;
    return shape;
}

// Takes picture coordinates for both ends but a thickness in v units, which is kept in b. Both
// colours are the same, so a segment has no shading from top to bottom.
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
    // Offsets to the right are divided by the aspect, so with an aspect of 2 an offset of 0.1
    // moves u by 0.05 and shapes are not stretched. A facing of -1 mirrors offsets about u. Angles
    // need Angle as well, because mirroring the position alone would leave a tilted shape leaning
    // the wrong way.
    float u, v, aspect, facing = 1.0f;
    float U(float dx) const { return u + facing * dx / aspect; }
    float V(float dy) const { return v + dy; }
    std::array<float, 2> At(float dx, float dy) const { return {U(dx), V(dy)}; }
    // An angle drawn facing right, turned to the way the frame faces.
    float Angle(float angle) const { return facing > 0 ? angle : k_pi - angle; }
};

// A lens from one point to another, as wings, leaves and grains grow.
Shape LensBetween(const Frame& frame, float x0, float y0, float x1, float y1, float width,
                  Rgb colour, Rgb lower) {
    // The angle is taken from the unmirrored offsets and turned by the frame afterwards, in step
    // with the midpoint. From (0, 0) to (0.3, 0.4) this gives the midpoint (0.15, 0.2), a length
    // of 0.5 and an angle of about 0.93.
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    return Lens(frame.U((x0 + x1) / 2), frame.V((y0 + y1) / 2), std::hypot(dx, dy), width,
                frame.Angle(std::atan2(dy, dx)), colour, lower);
}

// Figures placed one by one, each where no other thing stands, then painted far to near: each
// figure keeps its own order. Returns how many found a place.
int PlaceByDepth(SceneContext& c, Motif motif,
                 std::vector<std::pair<float, std::vector<Shape>>>& figures,
                 std::vector<Shape>& out) {
    // Claiming and painting use different orders: figures claim their place in the order they were
    // built, so an earlier one wins a contested place, and only those that got one are sorted for
    // painting.
    std::vector<std::pair<float, std::vector<Shape>>> placed;
    for (auto& figure : figures) {
        // Place appends to this temporary list instead of the real layer, so that nothing reaches
        // the layer before the sort. A figure without a place is dropped, and its shapes with it.
        std::vector<Shape> held;
        if (c.Place(motif, figure.second, held)) {
            placed.emplace_back(figure.first, std::move(held));
        }
    }
    // The key is the v of the figure's foot in the callers here, and v grows downwards, so a foot
    // at 0.5 is painted before one at 0.7. The stable sort keeps the building order for equal
    // keys, which keeps pictures repeatable.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, shapes] : placed) {
        out.insert(out.end(), shapes.begin(), shapes.end());
    }
    return static_cast<int>(placed.size());
}

// A place on the land of a ridge at a random u: its foot (v) and how near it is.
struct Spot {
    float u, v, nearness;
};

// The fractions from and to select a band of the visible ground: with the top at 0.6 and the
// bottom at 0.8, the fractions 0.25 and 0.8 give a foot between 0.65 and 0.76. The draw for u
// stays inside the window by 0.05 and never goes beyond 0.1 to 0.9, so that a thing has room at
// its sides.
std::optional<Spot> SpotOn(SceneContext& c, std::size_t ridge, float from, float to) {
    const float u =
        c.Range(std::max(0.1f, c.window.u0 + 0.05f), std::min(0.9f, c.window.u1 - 0.05f));
    const float top = c.GroundTop(ridge, u);
    const float bottom = std::min(c.GroundBottom(ridge, u), c.window.v1);
    // Ground thinner than 0.02, or wholly hidden so that the bottom lies above the top, offers no
    // spot. The draw for u has been spent by then, so the next attempt of the caller looks at
    // another place.
    if (bottom - top < 0.02f) {
        return std::nullopt;
    }
    const float v = top + (bottom - top) * c.Range(from, to);
    return Spot{u, v, c.Nearness(v)};
}

// Tries to build and place a thing up to this many times, each at another random spot.
constexpr int k_attempts = 14;

} // namespace

// Tests the box against everything that limits its placement and records it only when all tests
// pass. A refused box leaves no trace, which is what lets builders try again and again with new
// random values.
bool SceneContext::Claim(Motif motif, const Box& box, Placement placement) {
    // Things on the land and in the sky must both lie wholly inside the window, which a doorway or
    // a sill makes smaller. Sill things are held to the full picture instead, since they stand
    // below the window's lower edge.
    const bool inScene = placement == Placement::Scene || placement == Placement::Sky;
    auto leaves = [&](const Box& frame) {
        return box.u0 < frame.u0 || box.u1 > frame.u1 || box.v0 < frame.v0 || box.v1 > frame.v1;
    };
    // Only a frame reaches in from an edge; what stands on the sill is seen whole.
    if ((inScene && leaves(window)) ||
        (placement == Placement::Sill && leaves({0.0f, 0.0f, 1.0f, 1.0f}))) {
        return false;
    }
    // Obstacles bind sky, sill and frame things but not those placed in the scene.
    for (const Box& obstacle : obstacles) {
        if (placement != Placement::Scene && obstacle.Overlaps(box)) {
            return false;
        }
    }
    // The box runs far past the picture on three sides, so a vine or stalk that reaches over an
    // edge still meets it. A sillTop of zero means that there is no sill.
    const Box sill{-1.0f, sillTop, 2.0f, 2.0f};
    if (sillTop > 0.0f && placement == Placement::Frame && sill.Overlaps(box)) {
        return false;
    }
    // Earlier things have priority whatever their motif or layer, so the order in which builders
    // run decides which motif gets a contested place.
    for (const Thing& thing : scene.things) {
        if (thing.box.Overlaps(box)) {
            return false;
        }
    }
    scene.things.push_back({motif, box});
    return true;
}

bool SceneContext::Place(Motif motif, std::vector<Shape> shapes, std::vector<Shape>& layer,
                         Placement placement) {
    // Starts inside out, so that the first bounds replace all four values. Glows are left out of
    // the box: their light may spill over neighbours, and counting it would make a lamp or a fire
    // much harder to place.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Shape& shape : shapes) {
        if (shape.kind == ShapeKind::Glow) {
            continue;
        }
        const Box bounds = BoundsOf(shape, aspect);
        box = {std::min(box.u0, bounds.u0), std::min(box.v0, bounds.v0),
               std::max(box.u1, bounds.u1), std::max(box.v1, bounds.v1)};
    }
    // The claim comes before the shapes are added. In the other order a refused thing would still
    // be painted, and its next attempt would appear beside it.
    if (!Claim(motif, box, placement)) {
        return false;
    }
    layer.insert(layer.end(), shapes.begin(), shapes.end());
    return true;
}

// A sill of wood, stone or linen along the bottom edge, for bread, a lamp, a cup or a crown.
void AddSill(SceneContext& c) {
    // Several sill builders may run for one scene, and all of them call this first. A second run
    // that went on would draw a new height and move sillTop away from the things already standing
    // there.
    if (c.sillTop > 0.0f) {
        return;
    }
    constexpr uint32_t materials[] = {0x9A6A48, 0xC9B8A0, 0xE8DCC8, 0x7A5A44};
    // The window is narrowed here too, so scene and sky things placed from now on stay above the
    // sill. Those placed earlier were tested against the old window.
    c.sillTop = c.Range(0.85, 0.9);
    c.window.v1 = std::min(c.window.v1, c.sillTop);
    const Rgb top = c.Lit(
        Mix(Rgb::Hex(materials[c.random.Index(std::size(materials))]), c.palette.landNear, 0.2f));
    // The board overshoots the picture by 0.01 at the sides and the bottom, so no gap can show
    // along an edge.
    c.scene.frameShapes.push_back(
        Polygon({{-0.01f, c.sillTop}, {1.01f, c.sillTop}, {1.01f, 1.01f}, {-0.01f, 1.01f}}, top,
                top * 0.72f));
    // A pale line just under the top edge sets the sill off from the scene behind it.
    c.scene.frameShapes.push_back(Segment(-0.01f, c.sillTop + 0.002f, 1.01f, c.sillTop + 0.002f,
                                          0.007f, Mix(top, k_white, 0.3f)));
}

float SceneContext::GroundTop(std::size_t ridge, float u) const {
    return scene.ridges[ridge].CrestAt(u);
}

// Finds where the ridge stops being visible at u: the nearest limit among its own floor, the
// picture's bottom, the waterline for a ridge behind the water, and the crest of each nearer
// ridge. With a floor of 1.2, water at 0.7 and a nearer crest at 0.75 the result is 0.7. It can
// lie above GroundTop where a nearer ridge hides this one, so callers compare the two.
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

// Zero at the horizon and one at the bottom edge, clamped outside that range. With the horizon at
// 0.4, a foot at 0.7 gives 0.3 / 0.6 = 0.5. Builders size their figures by it, so the horizon has
// to lie above the bottom edge, below 1, or the division breaks down.
float SceneContext::Nearness(float v) const {
    return std::clamp((v - scene.horizon) / (1.0f - scene.horizon), 0.0f, 1.0f);
}

// At night a colour moves 35 per cent towards the sky at the horizon and is then dimmed: a channel
// of 0.8 under a sky of 0.2 becomes 0.59 and then about 0.5. Flames and lit windows skip this step
// so that they stay bright.
Rgb SceneContext::Lit(Rgb colour) const {
    return night ? Mix(colour, palette.skyHorizon, 0.35f) * 0.85f : colour;
}

// ---- on the land ------------------------------------------------------------------------------

void AddGroves(SceneContext& c, std::size_t ridge) {
    // Colours come from the ridge itself, darkened, so that groves blend with their own land. The
    // lit side takes less of the sun's colour at night.
    const Ridge& land = c.scene.ridges[ridge];
    const Rgb leaf = land.bottom * 0.8f;
    const Rgb lit = Mix(leaf, c.palette.sun, c.night ? 0.08f : 0.25f);
    const Rgb trunk = leaf * 0.7f;
    const int groves = 2 + static_cast<int>(c.random.Index(4));
    std::vector<std::pair<float, std::vector<Shape>>> figures;
    for (int g = 0; g < groves; ++g) {
        const float u = c.Range(0.05, 0.95);
        const float top = c.GroundTop(ridge, u);
        // Feet stay in the upper part of the visible ground, from 8 to 55 per cent of its depth.
        // The size then grows from 0.02 at the horizon to 0.11 at the bottom edge.
        const float v = top + (c.GroundBottom(ridge, u) - top) * c.Range(0.08, 0.55);
        const float s = 0.02f + 0.09f * c.Nearness(v);
        // Keeps groves off paths and rivers. For a strip starting at 0.6, a foot at 0.8 gives t =
        // 0.5, halfway to the viewer; the distance to the centre there, turned into v units by the
        // aspect, must reach the half width plus the grove's size. Strips therefore have to be
        // added before the groves.
        const bool onStrip = std::any_of(
            c.scene.strips.begin(), c.scene.strips.end(), [&](const GroundStrip& strip) {
                const float t = std::clamp((v - strip.farV) / (1.0f - strip.farV), 0.0f, 1.0f);
                return std::abs(u - strip.CentreAt(t)) * c.aspect < strip.HalfWidthAt(t) + s;
            });
        if (onStrip) {
            continue;
        }
        std::vector<Shape> grove;
        const int trees = 2 + static_cast<int>(c.random.Index(4));
        for (int i = 0; i < trees; ++i) {
            const Frame f{u + c.Range(-0.6, 0.6) * s / c.aspect, v + c.Range(-0.05, 0.05) * s,
                          c.aspect};
            const float r = s * c.Range(0.28, 0.4);
            // The trunk ends inside the crown: its top is at 1.3 r while the crown's lower edge is
            // at 0.6 r, so no gap shows between them. The crown is added second in order to cover
            // it.
            grove.push_back(Segment(f.u, f.v, f.u, f.V(-1.3f * r), 0.12f * r, trunk));
            grove.push_back(Ellipse(f.u, f.V(-1.5f * r), r, r * 0.9f, lit, leaf));
        }
        // A grove is one figure with one depth and one box. Its trees stand close enough to
        // overlap and would refuse each other if they claimed places singly.
        figures.emplace_back(v, std::move(grove));
    }
    PlaceByDepth(c, Motif::Trees, figures, c.scene.ridgeShapes[ridge]);
}

bool AddSheep(SceneContext& c, std::size_t ridge) {
    const Rgb wool = c.Lit(Mix(k_white, c.palette.skyHorizon, 0.12f));
    const Rgb woolShade = Mix(wool, c.Lit(c.palette.landNear), 0.3f);
    const Rgb dark = c.Lit(Mix(Rgb::Hex(0x3B3444), c.palette.landNear, 0.25f));
    const int count = 2 + static_cast<int>(c.random.Index(5));
    // The flock gathers around one centre, kept away from the window's sides because each sheep
    // may stand up to 0.25 to either side of it.
    const float centre =
        c.Range(std::max(0.25f, c.window.u0 + 0.1f), std::min(0.75f, c.window.u1 - 0.1f));
    std::vector<std::pair<float, std::vector<Shape>>> flock;
    for (int i = 0; i < count; ++i) {
        const float u = std::clamp(centre + c.Range(-0.25, 0.25), 0.06f, 0.94f);
        const float top = c.GroundTop(ridge, u);
        const float bottom = c.GroundBottom(ridge, u);
        // A sheep with too little visible ground at its u is left out, not moved, so a flock can
        // end up smaller than the count drawn.
        if (bottom - top < 0.03f) {
            continue;
        }
        // The lower limit is cut at the window's edge, so that feet stay above a sill or inside a
        // doorway. The size grows with nearness from 0.04 to 0.17.
        const float v = top + (std::min(bottom, c.window.v1) - top) * c.Range(0.3, 0.8);
        const float s = 0.04f + 0.13f * c.Nearness(v);
        const Frame f{u, v, c.aspect, c.random.Chance(0.5) ? 1.0f : -1.0f};
        std::vector<Shape> sheep;
        // Legs come first and reach up to 0.3 s, past the body's lower edge at 0.21 s, so the body
        // painted after them hides their tops.
        for (float x : {-0.3f, -0.16f, 0.14f, 0.28f}) {
            sheep.push_back(Segment(f.U(x * s), f.V(-0.3f * s), f.U(x * s), v, 0.075f * s, dark));
        }
        sheep.push_back(Ellipse(u, f.V(-0.48f * s), 0.48f * s, 0.27f * s, wool, woolShade));
        // Five puffs run from -0.34 s to 0.34 s along the back in steps of 0.17 s, with small
        // random heights, and break up the smooth outline of the body.
        for (int puff = 0; puff < 5; ++puff) {
            const float x = (-0.34f + 0.17f * static_cast<float>(puff)) * s;
            sheep.push_back(Ellipse(f.U(x), f.V(-0.64f * s + c.Range(-0.02, 0.02) * s), 0.16f * s,
                                    0.15f * s, wool, Mix(wool, woolShade, 0.5f)));
        }
        sheep.push_back(Ellipse(f.U(0.5f * s), f.V(-0.62f * s), 0.15f * s, 0.11f * s, dark, dark,
                                f.Angle(0.35f)));
        sheep.push_back(
            LensBetween(f, 0.44f * s, -0.7f * s, 0.36f * s, -0.62f * s, 0.05f * s, dark, dark));
        flock.emplace_back(v, std::move(sheep));
    }
    // One sheep with a place is enough for success. The caller learns only whether the motif is in
    // the picture, not how many sheep are.
    return PlaceByDepth(c, Motif::Sheep, flock, c.scene.ridgeShapes[ridge]) > 0;
}

bool AddFlowers(SceneContext& c, std::size_t ridge) {
    const Rgb stem = c.palette.landNear * 0.8f;
    const Rgb colours[] = {c.Lit(c.palette.accent), c.Lit(Mix(k_white, c.palette.skyHorizon, 0.1f)),
                           c.Lit(Rgb::Hex(0xFFD43B)), c.Lit(Rgb::Hex(0xF783AC))};
    const Rgb heart = c.Lit(Rgb::Hex(0xFFA94D));
    // Draws 14 to 31 flowers. Many may fall on thin ground or on a taken place, so the number that
    // ends up in the field can be much lower.
    const int count = 14 + static_cast<int>(c.random.Index(18));
    std::vector<std::pair<float, std::vector<Shape>>> field;
    for (int i = 0; i < count; ++i) {
        const float u = c.Range(0.03, 0.97);
        const float top = c.GroundTop(ridge, u);
        const float bottom = c.GroundBottom(ridge, u);
        if (bottom - top < 0.02f) {
            continue;
        }
        // Most flowers stand near the front of the ground.
        const float v = top + (bottom - top) * std::sqrt(c.Range(0.05, 1.0));
        // The square root above turns an even draw of 0.25 into half the depth, which moves
        // flowers towards the viewer. Sizes run from 0.008 at the horizon to 0.04 at the bottom
        // edge.
        const float s = 0.008f + 0.032f * c.Nearness(v);
        const Rgb petal = colours[c.random.Index(std::size(colours))];
        const float headV = v - 1.6f * s;
        std::vector<Shape> flower;
        // The stem has a minimum thickness: below a size of 0.01 the scaled value would fall under
        // 0.0012 and far stems would fade away.
        flower.push_back(Segment(u, v, u, headV, std::max(0.12f * s, 0.0012f), stem));
        const float turn = c.Range(0, 2 * k_pi);
        // Petals stand a fifth of a turn apart, each with its long axis pointing outwards, and the
        // random turn keeps flowers from looking stamped. The aspect divides only the sideways
        // offset.
        for (int p = 0; p < 5; ++p) {
            const float angle = turn + static_cast<float>(p) * 2.0f * k_pi / 5.0f;
            flower.push_back(Ellipse(u + std::cos(angle) * 0.42f * s / c.aspect,
                                     headV + std::sin(angle) * 0.42f * s, 0.36f * s, 0.24f * s,
                                     petal, Mix(petal, stem, 0.15f), angle));
        }
        // Added last, the heart has a radius of 0.2 s and covers the inner ends of the petals,
        // which come to within 0.06 s of the centre.
        flower.push_back(Ellipse(u, headV, 0.2f * s, 0.2f * s, heart, heart));
        field.emplace_back(v, std::move(flower));
    }
    return PlaceByDepth(c, Motif::Flowers, field, c.scene.ridgeShapes[ridge]) > 0;
}

bool AddCity(SceneContext& c, std::size_t ridge) {
    const Ridge& land = c.scene.ridges[ridge];
    // Each attempt draws the whole skyline anew, colours aside. The number and order of random
    // draws is part of what a seed means, so an added or moved draw changes the scenes of existing
    // seeds.
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        const Rgb wall = c.night ? Mix(land.top, c.palette.skyTop, 0.2f) * 0.7f
                                 : Mix(Mix(k_white, c.palette.glow, 0.5f), land.bottom, 0.2f);
        // The lit windows are not dimmed by Lit, so they stand out against the dark walls at
        // night.
        const Rgb window = c.night ? Rgb::Hex(0xFFD98A) : Mix(wall, c.palette.landNear, 0.45f);
        const float centre = c.Range(0.25, 0.75);
        const int count = 7 + static_cast<int>(c.random.Index(6));
        const float spacing = 0.036f;
        std::vector<std::pair<float, std::vector<Shape>>> buildings;
        for (int i = 0; i < count; ++i) {
            // Buildings are lined up around the centre: with eight of them the offsets run from -4
            // to 3 steps, plus a little jitter. Most house widths exceed the step of 0.036, so
            // neighbours overlap into a closed skyline.
            const float u = centre + (static_cast<float>(i) - count / 2.0f) * spacing / c.aspect +
                            c.Range(-0.006, 0.006);
            const bool tower = c.random.Chance(0.18);
            const float w = tower ? c.Range(0.016, 0.024) : c.Range(0.028, 0.05);
            const float h = tower ? c.Range(0.09, 0.13) : c.Range(0.03, 0.07);
            // The foot is sunk 0.018 below the crest at this u, so a sloping crest leaves no gap
            // under the wall. The sunk part is taken off again for the top, which keeps h the
            // height above the crest.
            const float base = c.GroundTop(ridge, u) + 0.018f;
            const float top = base - 0.018f - h;
            const Frame f{u, top, c.aspect};
            const Rgb face = wall * c.Range(0.9, 1.05);
            std::vector<Shape> building;
            // The lower colour is that of the ridge's top, so that the wall fades into the land it
            // stands on.
            building.push_back(Polygon({f.At(-w / 2, 0), f.At(w / 2, 0), f.At(w / 2, base - top),
                                        f.At(-w / 2, base - top)},
                                       face, land.top));
            // Towers get a pointed roof slightly wider than their walls. Of the other buildings
            // about a quarter get a dome, an ellipse centred on the wall's top edge so that its
            // lower half falls on the wall.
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
                // The fixed 0.003 in the height keeps the windows of the narrowest buildings from
                // shrinking to nothing.
                building.push_back(Polygon({f.At(x - 0.08f * w, y), f.At(x + 0.08f * w, y),
                                            f.At(x + 0.08f * w, y + 0.1f * w + 0.003f),
                                            f.At(x - 0.08f * w, y + 0.1f * w + 0.003f)},
                                           window, window));
            }
            // Taller buildings behind lower ones.
            buildings.emplace_back(-h, std::move(building));
        }
        // The key is the negative height, so the tallest building comes first and lower ones are
        // painted over it.
        std::stable_sort(buildings.begin(), buildings.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Shape> city;
        for (auto& [depth, shapes] : buildings) {
            city.insert(city.end(), shapes.begin(), shapes.end());
        }
        // The skyline claims one box as a whole. Its buildings overlap by design, so separate
        // claims would refuse most of them.
        if (c.Place(Motif::City, std::move(city), c.scene.ridgeShapes[ridge])) {
            return true;
        }
    }
    return false;
}

// Lays a river or a path from the crest of a ridge towards the viewer. It claims no box and is not
// tested for room; AddGroves reads the strips and keeps clear of them itself.
void AddStrip(SceneContext& c, std::size_t ridge, bool water) {
    GroundStrip strip;
    strip.water = water;
    strip.ridge = ridge;
    // The far end is narrow and the near end many times wider, for example 0.005 against 0.12 for
    // a river, which gives the strip its depth. It starts 0.004 below the crest so that it does
    // not stick out above the land.
    strip.farU = c.Range(0.35, 0.65);
    strip.farV = c.GroundTop(ridge, strip.farU) + 0.004f;
    strip.nearU = c.Range(0.3, 0.7);
    strip.farHalfWidth = water ? 0.005f : 0.003f;
    strip.nearHalfWidth = water ? c.Range(0.1, 0.15) : c.Range(0.055, 0.085);
    // The size of the bend and its direction are drawn apart, so a strip is never nearly straight
    // by a draw close to zero.
    strip.wiggle = c.Range(0.07, 0.15) * (c.random.Chance(0.5) ? 1.0f : -1.0f);
    strip.phase = c.Range(0, 1);
    // The palette is already the one of the time of day; water shows the light of the sky.
    strip.colour = water ? Mix(c.palette.water, c.palette.skyHorizon, c.night ? 0.6f : 0.35f)
                         : Mix(Mix(c.palette.glow, c.palette.landFar, 0.4f), k_white, 0.15f);
    // The edge is mixed from the strip's own colour and the near land, more strongly for water, so
    // that a bank shows along a river.
    strip.edge = Mix(strip.colour, c.palette.landNear, water ? 0.5f : 0.3f);
    c.scene.strips.push_back(strip);
}

// ---- on the water -----------------------------------------------------------------------------

bool AddBoat(SceneContext& c) {
    const float waterline = c.scene.water.v;
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        // The boat floats just below the waterline, so it looks far away; its size still follows
        // nearness, from the same v as its foot.
        const float v = waterline + c.Range(0.012, 0.05);
        const float s = 0.07f + 0.3f * c.Nearness(v);
        const Frame f{c.Range(0.2, 0.8), v, c.aspect, c.random.Chance(0.5) ? 1.0f : -1.0f};
        const Rgb hull = c.Lit(Mix(Rgb::Hex(0x6B4A3A), c.palette.landNear, 0.3f));
        const Rgb sail = c.Lit(Mix(k_white, c.palette.glow, 0.25f));
        std::vector<Shape> shapes;
        // The faint shadow on the water is added first, so that the hull covers its middle and
        // only the rim shows.
        Shape shadow = Ellipse(f.u, f.V(0.03f * s), 0.42f * s, 0.03f * s, hull * 0.8f, hull * 0.8f);
        shadow.alpha = 0.35f;
        shapes.push_back(shadow);
        shapes.push_back(Polygon({f.At(-0.5f * s, -0.1f * s), f.At(0.5f * s, -0.12f * s),
                                  f.At(0.36f * s, 0.02f * s), f.At(-0.38f * s, 0.02f * s)},
                                 hull, hull * 0.7f));
        shapes.push_back(Segment(f.U(0.0f), f.V(-0.1f * s), f.U(0.0f), f.V(-0.95f * s), 0.022f * s,
                                 hull * 0.8f));
        // The two sails lie on either side of the mast with a gap of 0.03 s to it. The smaller one
        // is slightly darker, which keeps them apart where their colours are close.
        shapes.push_back(Polygon(
            {f.At(0.03f * s, -0.92f * s), f.At(0.03f * s, -0.18f * s), f.At(0.44f * s, -0.2f * s)},
            sail, Mix(sail, c.palette.skyHorizon, 0.3f)));
        shapes.push_back(Polygon({f.At(-0.03f * s, -0.82f * s), f.At(-0.03f * s, -0.2f * s),
                                  f.At(-0.36f * s, -0.2f * s)},
                                 sail * 0.93f, Mix(sail, c.palette.skyHorizon, 0.4f) * 0.93f));
        if (c.Place(Motif::Boat, std::move(shapes), c.scene.waterShapes)) {
            return true;
        }
    }
    return false;
}

bool AddFish(SceneContext& c) {
    const float waterline = c.scene.water.v;
    const int count = 1 + static_cast<int>(c.random.Index(3));
    const Rgb top = c.Lit(Mix(k_white, c.palette.water, 0.35f));
    const Rgb belly = c.Lit(Mix(c.palette.water, c.palette.landNear, 0.35f));
    const Rgb splash = c.Lit(Mix(k_white, c.palette.skyHorizon, 0.2f));
    std::vector<std::pair<float, std::vector<Shape>>> school;
    for (int i = 0; i < count; ++i) {
        // Fish leap from the middle of the water, a quarter to 70 per cent of the way from the
        // waterline to the bottom edge. The foot is the ring on the water, and its v also gives
        // the size and the painting order.
        const float v = waterline + (1.0f - waterline) * c.Range(0.25, 0.7);
        const float s = 0.07f + 0.14f * c.Nearness(v);
        const Frame f{c.Range(0.15, 0.85), v, c.aspect, c.random.Chance(0.5) ? 1.0f : -1.0f};
        std::vector<Shape> fish;
        // A flat ellipse drawn as an outline, half transparent, marks where the fish left the
        // water.
        Shape ring = Ellipse(f.u, v, 0.55f * s, 0.1f * s, splash, splash);
        ring.ring = 0.035f * s;
        ring.alpha = 0.7f;
        fish.push_back(ring);
        // Leaping up and away from the ring it left.
        const float rise = c.Range(0.35, 0.6);
        // A second frame sits at the middle of the body and takes over the facing, so that tail,
        // body and eye all mirror together with the leap.
        const Frame body{f.U(0.35f * s), f.V(-0.5f * s), c.aspect, f.facing};
        const float cosA = std::cos(rise);
        const float sinA = std::sin(rise);
        // Turns a point of the level fish by the leap angle before the frame mirrors it. A point
        // ahead of the centre gets a negative dy, which is upwards, so the nose rises. The body
        // below is turned by the same angle through Angle, and the two have to agree or the tail
        // and eye would come loose.
        const auto along = [&](float x, float y) {
            return body.At(x * cosA + y * sinA, -x * sinA + y * cosA);
        };
        fish.push_back(Polygon(
            {along(-0.42f * s, 0.0f), along(-0.66f * s, -0.17f * s), along(-0.62f * s, 0.17f * s)},
            top, belly));
        fish.push_back(Lens(body.u, body.v, s, 0.36f * s, body.Angle(-rise), top, belly));
        const auto eye = along(0.3f * s, -0.04f * s);
        fish.push_back(Ellipse(eye[0], eye[1], 0.035f * s, 0.035f * s, belly * 0.5f, belly * 0.5f));
        // Four drops are scattered between the ring and the body, at random within 0.3 s to either
        // side.
        for (int d = 0; d < 4; ++d) {
            fish.push_back(Ellipse(f.U(c.Range(-0.3, 0.3) * s), f.V(-c.Range(0.05, 0.25) * s),
                                   0.025f * s, 0.025f * s, splash, splash));
        }
        school.emplace_back(v, std::move(fish));
    }
    // These go into the layer of near shapes instead of the water's own, unlike the boat.
    return PlaceByDepth(c, Motif::Fish, school, c.scene.nearShapes) > 0;
}

// ---- in the sky -------------------------------------------------------------------------------

bool AddDove(SceneContext& c) {
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        // Smaller at each try, for skies crowded by the sun and a sprig; facing away from the sun.
        const float s = c.Range(0.24, 0.34) * (1.0f - 0.035f * static_cast<float>(attempt));
        // A sun to the right of the bird sets the facing to -1. By the last of the 14 attempts the
        // size has shrunk to about 0.55 of the value drawn, because 13 * 0.035 is 0.455.
        const float sunU = c.scene.sun.u;
        const float u = c.Range(0.18, 0.82);
        // The upper limit is never below 0.32, so the range stays valid even when the horizon lies
        // very high in the picture.
        const Frame f{u, c.Range(0.18, std::max(0.32, c.scene.horizon + 0.04)), c.aspect,
                      sunU > u ? -1.0f : 1.0f};
        const Rgb white = Mix(k_white, c.palette.skyHorizon, c.night ? 0.25f : 0.06f);
        const Rgb shade = Mix(white, c.palette.skyTop, 0.35f);
        const Rgb beak = Rgb::Hex(0xF2A65A);
        const Rgb leaf = Mix(c.palette.landNear, Rgb::Hex(0x69DB7C), 0.4f);
        std::vector<Shape> shapes;
        // The far wing comes first, in the shaded colour, so the body covers its root. The near
        // wing is added last for the same reason and lies on top of the body.
        shapes.push_back(LensBetween(f, 0.02f * s, -0.04f * s, -0.16f * s, -0.48f * s, 0.15f * s,
                                     shade, Mix(shade, white, 0.3f)));
        shapes.push_back(Polygon({f.At(-0.14f * s, -0.02f * s), f.At(-0.44f * s, -0.1f * s),
                                  f.At(-0.46f * s, 0.06f * s), f.At(-0.14f * s, 0.04f * s)},
                                 white, shade));
        // The body is tilted by a small negative angle, which lifts the head, as negative v
        // offsets point upwards.
        shapes.push_back(Lens(f.u, f.v, 0.46f * s, 0.17f * s, f.Angle(-0.12f), white, shade));
        shapes.push_back(
            Ellipse(f.U(0.22f * s), f.V(-0.06f * s), 0.07f * s, 0.065f * s, white, white));
        shapes.push_back(Polygon({f.At(0.28f * s, -0.075f * s), f.At(0.34f * s, -0.05f * s),
                                  f.At(0.28f * s, -0.035f * s)},
                                 beak, beak));
        shapes.push_back(Ellipse(f.U(0.235f * s), f.V(-0.075f * s), 0.011f * s, 0.011f * s,
                                 Rgb::Hex(0x2B2F4C), Rgb::Hex(0x2B2F4C)));
        if (c.random.Chance(0.6)) {
            // An olive twig in its beak.
            shapes.push_back(Segment(f.U(0.32f * s), f.V(-0.05f * s), f.U(0.42f * s),
                                     f.V(0.04f * s), 0.012f * s, leaf * 0.8f));
            // Leaves sit at three points along the twig; t = 0.35 gives (0.355, -0.0185) before
            // scaling. The middle one goes to the other side. The comparison with 0.6f is exact
            // because both values come from the same literal.
            for (float t : {0.35f, 0.6f, 0.85f}) {
                const float x = 0.32f + 0.1f * t;
                const float y = -0.05f + 0.09f * t;
                const float side = t == 0.6f ? -1.0f : 1.0f;
                shapes.push_back(LensBetween(f, x * s, y * s, (x + 0.05f * side) * s,
                                             (y + 0.035f) * s, 0.025f * s, leaf, leaf * 0.85f));
            }
        }
        shapes.push_back(LensBetween(f, 0.06f * s, -0.04f * s, 0.16f * s, -0.52f * s, 0.17f * s,
                                     white, Mix(white, shade, 0.4f)));
        // As a sky thing the dove has to stay inside the window and clear of the obstacles as well
        // as of other things.
        if (c.Place(Motif::Dove, std::move(shapes), c.scene.nearShapes, Placement::Sky)) {
            return true;
        }
    }
    return false;
}

void AddRain(SceneContext& c) {
    const Rgb drop = Mix(k_white, c.palette.skyHorizon, 0.3f);
    // One slant serves all streaks, so the rain falls in one direction.
    const float slant = c.Range(-0.25, 0.25);
    const int count = 160 + static_cast<int>(c.random.Index(120));
    // Rain claims no place and simply covers whatever lies below it in the picture. It starts up
    // to 0.1 beyond both sides, so that slanted streaks leave no dry margin.
    for (int i = 0; i < count; ++i) {
        const float u = c.Range(-0.1, 1.1);
        const float v = c.Range(0.05, 1.0);
        const float length = c.Range(0.025, 0.05);
        Shape streak = Segment(u, v, u + slant * length / c.aspect, v + length, 0.0018f, drop);
        streak.alpha = c.Range(0.18, 0.38);
        c.scene.nearShapes.push_back(streak);
    }
}

void AddSnowfall(SceneContext& c) {
    const Rgb flake = Mix(k_white, c.palette.skyHorizon, 0.1f);
    const int count = 120 + static_cast<int>(c.random.Index(80));
    // Like the rain, the flakes are added without a claim. One radius serves both axes, and since
    // both are in v units the flakes stay round at any aspect.
    for (int i = 0; i < count; ++i) {
        const float r = c.Range(0.002, 0.006);
        Shape snow = Ellipse(c.Range(0, 1), c.Range(0.02, 1.0), r, r, flake, flake);
        snow.alpha = c.Range(0.5, 0.9);
        c.scene.nearShapes.push_back(snow);
    }
}

void AddRainbow(SceneContext& c) {
    // Sets the scene's one rainbow instead of adding to a list, so a second call replaces the
    // first. No place is claimed for it.
    c.scene.rainbow = {c.Range(0.3, 0.7), c.scene.horizon + c.Range(0.05, 0.2), c.Range(0.4, 0.55),
                       0.07f, c.night ? 0.14f : 0.32f};
}

// ---- frames -----------------------------------------------------------------------------------

void AddDoorway(SceneContext& c) {
    const Rgb wall = c.night ? Mix(c.palette.landFar, c.palette.skyTop, 0.4f) * 0.85f
                             : Mix(Mix(c.palette.glow, c.palette.landFar, 0.45f), k_white, 0.25f);
    // Builds the wall around an opening and then sets the window to that opening. The window is
    // assigned, not narrowed, so earlier limits are lost; AddSill takes the smaller value and can
    // therefore follow this call, but should not come before it.
    Shape arch;
    arch.kind = ShapeKind::Arch;
    arch.u = 0.5f + c.Range(-0.04, 0.04);
    arch.a = c.Range(0.27, 0.33);
    arch.v = c.Range(0.3, 0.36);
    arch.colour = wall;
    arch.lower = wall * 0.7f;
    c.scene.frameShapes.push_back(arch);
    // The opening's half width is in v units: with a centre of 0.5, a half width of 0.3 and an
    // aspect of 1.5 it runs from 0.3 to 0.7. The threshold below fills the same span.
    const float left = arch.u - arch.a / c.aspect;
    const float right = arch.u + arch.a / c.aspect;
    c.scene.frameShapes.push_back(
        Polygon({{left, 0.95f}, {right, 0.95f}, {right, 1.01f}, {left, 1.01f}},
                Mix(wall, k_white, 0.15f), wall * 0.85f));
    // What the doorway shows stands inside its opening, clear of its round top.
    c.window = {left + 0.01f, arch.v - arch.a * 0.6f, right - 0.01f, 0.95f};
}

bool AddBread(SceneContext& c) {
    // The sill has to exist before anything is measured from sillTop. It stays in the picture even
    // if no attempt finds room for the bread.
    AddSill(c);
    const Rgb crust = c.Lit(Rgb::Hex(0xE0A860));
    const Rgb under = c.Lit(Rgb::Hex(0xA8652E));
    const Rgb cut = c.Lit(Rgb::Hex(0xF3D29A));
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        const int loaves = 2 + static_cast<int>(c.random.Index(2));
        // Only the left end of the row is drawn; the loaves then follow to the right. A row that
        // runs past the right edge is refused by the sill test, and the next attempt starts
        // elsewhere.
        float u = c.Range(0.04, 0.55);
        std::vector<Shape> shapes;
        for (int i = 0; i < loaves; ++i) {
            const float a = c.Range(0.07, 0.1);
            const float b = a * c.Range(0.5, 0.62);
            // The centre lies 0.8 b above the foot line, so a fifth of b sinks into the sill's
            // face and the loaf looks as if it rests there.
            const Frame f{u + a / c.aspect, c.sillTop + 0.005f - b * 0.8f, c.aspect};
            shapes.push_back(Ellipse(f.u, f.v, a, b, crust, under));
            // Three slanted cuts across the crust, at -0.42 a, 0 and 0.42 a.
            for (int k = -1; k <= 1; ++k) {
                const float x = 0.42f * a * static_cast<float>(k);
                shapes.push_back(Segment(f.U(x - 0.12f * a), f.V(-0.55f * b), f.U(x + 0.12f * a),
                                         f.V(-0.85f * b), 0.008f, cut));
            }
            // Moves on by the loaf's full width and a small gap: a = 0.08 with an aspect of 1.6
            // gives 0.1 + 0.01.
            u += 2.0f * a / c.aspect + 0.01f;
        }
        if (c.Place(Motif::Bread, std::move(shapes), c.scene.frameShapes, Placement::Sill)) {
            return true;
        }
    }
    return false;
}

bool AddLamp(SceneContext& c) {
    AddSill(c);
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        // An oil lamp of clay: a round body, a spout with the flame, a ring handle; s is its
        // length.
        const float s = c.Range(0.22, 0.28);
        const Frame f{c.Range(0.15, 0.85), c.sillTop + 0.005f, c.aspect,
                      c.random.Chance(0.5) ? 1.0f : -1.0f};
        const Rgb clay = c.Lit(Rgb::Hex(0xC98A5A));
        const Rgb clayShade = c.Lit(Rgb::Hex(0x8A4A2A));
        // The tip of the spout is worked out once through the frame, so the glow and both flames
        // follow it when the lamp is mirrored. The values are already picture coordinates and must
        // not go through the frame again.
        const auto flameAt = f.At(0.44f * s, -0.3f * s);
        // The glow is added first, behind the lamp, and does not count towards the box that Place
        // claims, so the light may reach over neighbours.
        Shape glow;
        glow.kind = ShapeKind::Glow;
        glow.u = flameAt[0];
        glow.v = flameAt[1];
        glow.a = 0.16f;
        glow.colour = Rgb::Hex(0xFFC870);
        glow.alpha = c.night ? 0.75f : 0.45f;
        std::vector<Shape> shapes;
        shapes.push_back(glow);
        // The handle is a ring added before the body, which hides its inner part and makes it look
        // attached.
        Shape handle =
            Ellipse(f.U(-0.34f * s), f.V(-0.16f * s), 0.1f * s, 0.09f * s, clayShade, clayShade);
        handle.ring = 0.032f * s;
        shapes.push_back(handle);
        shapes.push_back(Polygon({f.At(0.12f * s, -0.22f * s), f.At(0.48f * s, -0.26f * s),
                                  f.At(0.5f * s, -0.19f * s), f.At(0.12f * s, -0.08f * s)},
                                 clay, clayShade));
        shapes.push_back(Ellipse(f.u, f.V(-0.14f * s), 0.3f * s, 0.14f * s, clay, clayShade));
        shapes.push_back(Ellipse(f.U(-0.04f * s), f.V(-0.24f * s), 0.07f * s, 0.028f * s,
                                 clayShade * 0.7f, clayShade * 0.7f));
        // The angle of -pi / 2 stands the flame upright. Its centre is 0.09 s above the spout and
        // half its length is 0.11 s, so the lower tip dips 0.02 s into the spout. The smaller,
        // whiter flame follows and forms the core.
        shapes.push_back(Lens(flameAt[0], flameAt[1] - 0.09f * s, 0.22f * s, 0.09f * s, -k_pi / 2,
                              Rgb::Hex(0xFFF4C0), Rgb::Hex(0xFFA040)));
        shapes.push_back(Lens(flameAt[0], flameAt[1] - 0.05f * s, 0.1f * s, 0.04f * s, -k_pi / 2,
                              k_white, Rgb::Hex(0xFFF4C0)));
        if (c.Place(Motif::Lamp, std::move(shapes), c.scene.frameShapes, Placement::Sill)) {
            return true;
        }
    }
    return false;
}

bool AddVine(SceneContext& c) {
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        // The vine enters from just outside one side edge. The right-hand case mirrors the left:
        // the start angle is taken from pi and the bend changes its sign, so both grow inwards and
        // curl downwards.
        const bool left = c.random.Chance(0.5);
        const float side = left ? 1.0f : -1.0f;
        const Rgb wood = c.Lit(Mix(Rgb::Hex(0x6B5A3A), c.palette.landNear, 0.3f));
        const Rgb leafColour = c.Lit(Mix(c.palette.landNear, Rgb::Hex(0x69DB7C), 0.35f));
        const Rgb grape = c.Lit(Rgb::Hex(0x7A4FA0));
        const Rgb grapeShade = c.Lit(Rgb::Hex(0x4B2E6E));
        float u = left ? -0.02f : 1.02f;
        float v = c.Range(-0.02, 0.1);
        float angle = left ? c.Range(0.1, 0.5) : k_pi - c.Range(0.1, 0.5);
        // The bend is added after every segment. From an angle of 0.3 with a bend of 0.1 the ninth
        // segment points at 1.1, much more steeply down than the first.
        const float bend = c.Range(0.08, 0.18) * side;
        const float step = c.Range(0.045, 0.06);
        // Stem, grapes and leaves are gathered in separate lists and joined after the loop, so
        // that every bunch lies over the wood and every leaf over the bunches, wherever along the
        // stem they grow.
        std::vector<Shape> shapes;
        std::vector<Shape> leaves;
        std::vector<Shape> clusters;
        for (int i = 0; i < 9; ++i) {
            const float t = static_cast<float>(i) / 9.0f;
            const float u1 = u + std::cos(angle) * step / c.aspect;
            const float v1 = v + std::sin(angle) * step;
            // Each segment starts where the one before ended and is thinner, from 0.014 down to
            // about 0.0065 at the tip.
            shapes.push_back(Segment(u, v, u1, v1, 0.014f * (1.0f - 0.6f * t), wood));
            // Leaves grow at the odd joints and bunches at the even ones after the first. A bunch
            // adds 13 grapes and a highlight, 14 shapes, so three bunches make 42 and the limit of
            // 40 stops a fourth at the last joint.
            if (i % 2 == 1) {
                // A leaf of three lobes on a short stalk, above the stem.
                const float up = angle - side * 1.2f;
                const float size = 0.05f * (1.0f - 0.35f * t);
                const Frame leaf{u1 + std::cos(up) * size * 0.9f / c.aspect,
                                 v1 + std::sin(up) * size * 0.9f, c.aspect};
                // The lobes fan out by 0.75 to each side of the leaf's direction, with the middle
                // one broadest. The angles are already those of the picture, so the leaf's frame
                // is not mirrored.
                for (float lobe : {-0.75f, 0.0f, 0.75f}) {
                    const float a = up + lobe;
                    leaves.push_back(
                        Lens(leaf.U(std::cos(a) * size * 0.45f), leaf.V(std::sin(a) * size * 0.45f),
                             size, size * (lobe == 0.0f ? 0.75f : 0.6f), a,
                             Mix(leafColour, c.palette.sun, 0.15f), leafColour * 0.85f));
                }
            } else if (i > 0 && clusters.size() < 40) {
                // A bunch of grapes hanging below the stem, widest at the top.
                const float r = 0.013f * (1.0f - 0.3f * t);
                const Frame bunch{u1, v1 + r, c.aspect};
                constexpr int rows[] = {4, 3, 3, 2, 1};
                for (int row = 0; row < 5; ++row) {
                    for (int k = 0; k < rows[row]; ++k) {
                        // Centres each row below the stem: four grapes lie at -2.85 r, -0.95 r,
                        // 0.95 r and 2.85 r. Steps of 1.9 r across and 1.7 r down are less than a
                        // grape's width, so the bunch has no holes.
                        const float x = (static_cast<float>(k) - (rows[row] - 1) / 2.0f) * 1.9f * r;
                        const float y = static_cast<float>(row) * 1.7f * r;
                        clusters.push_back(
                            Ellipse(bunch.U(x), bunch.V(y), r, r, grape, grapeShade));
                    }
                }
                clusters.push_back(Ellipse(bunch.U(-0.5f * r), bunch.V(-0.3f * r), 0.35f * r,
                                           0.3f * r, Mix(grape, k_white, 0.5f),
                                           Mix(grape, k_white, 0.5f)));
            }
            u = u1;
            v = v1;
            angle += bend;
        }
        shapes.insert(shapes.end(), clusters.begin(), clusters.end());
        shapes.insert(shapes.end(), leaves.begin(), leaves.end());
        // As a frame the vine may cross the picture's edge, but it still has to avoid the sill,
        // the obstacles and other things.
        if (c.Place(Motif::Vine, std::move(shapes), c.scene.frameShapes, Placement::Frame)) {
            return true;
        }
    }
    return false;
}

bool AddWheat(SceneContext& c) {
    const Rgb stalk = c.Lit(Rgb::Hex(0xC99A45));
    const Rgb grain = c.Lit(Mix(Rgb::Hex(0xE8BE62), c.palette.glow, 0.2f));
    const Rgb grainShade = c.Lit(Rgb::Hex(0xB88635));
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        // A sheaf in one corner or a row along the whole bottom.
        const int where = static_cast<int>(c.random.Index(3));
        // Case 0 fills the left 38 per cent, case 1 the right 38 per cent and case 2 the whole
        // width, which gets about twice as many stalks.
        const float from = where == 0 ? 0.0f : where == 1 ? 0.62f : 0.0f;
        const float to = where == 0 ? 0.38f : 1.0f;
        const int count = where == 2 ? 16 + static_cast<int>(c.random.Index(6))
                                     : 8 + static_cast<int>(c.random.Index(5));
        std::vector<Shape> shapes;
        for (int i = 0; i < count; ++i) {
            // Each stalk stays inside its own slot, which spreads them evenly without looking
            // regular. In the right corner with ten stalks, number 3 with a draw of 0.5 stands at
            // 0.62 + 0.38 * 0.35 = 0.753.
            const float u = from + (to - from) * (static_cast<float>(i) + c.Range(0.2, 0.8)) /
                                       static_cast<float>(count);
            const float topV = c.Range(0.64, 0.8);
            const float lean = c.Range(-0.12, 0.12);
            // The lean is a sideways shift per unit of height, so taller stalks move further. The
            // foot lies at 1.02, below the picture, to hide the cut end.
            const float topU = u + lean * (1.02f - topV) / c.aspect;
            shapes.push_back(Segment(u, 1.02f, topU, topV, 0.005f, stalk));
            // The sideways distance is multiplied by the aspect to bring it back to v units.
            // Without that the ear would not continue in the direction of its stalk.
            const float angle = std::atan2(topV - 1.02f, (topU - u) * c.aspect);
            const float dx = std::cos(angle);
            const float dy = std::sin(angle);
            // Eight grains, 0.012 apart, alternate between the two sides and tilt outwards by
            // 0.45, so the ear is 0.084 long from first to last.
            for (int g = 0; g < 8; ++g) {
                const float along = 0.012f * static_cast<float>(g);
                const float side = g % 2 == 0 ? 1.0f : -1.0f;
                const float gu = topU + dx * along / c.aspect;
                const float gv = topV + dy * along;
                const float tilt = angle + side * 0.45f;
                shapes.push_back(Lens(gu + std::cos(tilt) * 0.01f / c.aspect,
                                      gv + std::sin(tilt) * 0.01f, 0.022f, 0.009f, tilt, grain,
                                      grainShade));
            }
            // A thin bristle continues the ear, starting at 0.088, just past the last grain.
            shapes.push_back(Segment(topU + dx * 0.088f / c.aspect, topV + dy * 0.088f,
                                     topU + dx * 0.115f / c.aspect, topV + dy * 0.115f, 0.0015f,
                                     grain));
        }
        // The frame placement allows the feet below the bottom edge. The stalks also reach through
        // the height of a sill, so the wheat finds no room in a scene that has one.
        if (c.Place(Motif::Wheat, std::move(shapes), c.scene.frameShapes, Placement::Frame)) {
            return true;
        }
    }
    return false;
}

// ---- buildings and things on the land -----------------------------------------------------

bool AddTower(SceneContext& c, std::size_t ridge) {
    const Ridge& land = c.scene.ridges[ridge];
    const Rgb stone = c.night ? Mix(land.top, c.palette.skyTop, 0.25f) * 0.75f
                              : Mix(Mix(k_white, c.palette.glow, 0.35f), land.bottom, 0.25f);
    const Rgb shade = Mix(stone, land.bottom, 0.35f);
    const Rgb slit = c.night ? Rgb::Hex(0xFFD98A) : Mix(stone, c.palette.landNear, 0.6f);
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        const float u = c.Range(0.15, 0.85);
        // The foot is sunk 0.02 below the crest so that the tower's straight base shows no gap on
        // sloping land. The wall is also 0.004 wider on each side at the foot.
        const float base = c.GroundTop(ridge, u) + 0.02f;
        const float h = c.Range(0.12, 0.2);
        const float w = h * c.Range(0.3, 0.4);
        const Frame f{u, base, c.aspect};
        std::vector<Shape> tower;
        tower.push_back(Polygon(
            {f.At(-w / 2, -h), f.At(w / 2, -h), f.At(w / 2 + 0.004f, 0), f.At(-w / 2 - 0.004f, 0)},
            stone, shade));
        // Battlements along the top, a slit window and a door.
        const int merlons = 4;
        // The top is divided into seven equal parts, four merlons and three gaps, so merlons start
        // every w / 3.5. Each is made 1.2 parts wide, which leaves the gaps a little narrower.
        for (int k = 0; k < merlons; ++k) {
            const float x0 = -w / 2 + w * static_cast<float>(k) / (merlons - 0.5f);
            const float x1 = x0 + w / (2.0f * merlons - 1.0f) * 1.2f;
            tower.push_back(
                Polygon({f.At(x0, -h - 0.02f), f.At(x1, -h - 0.02f), f.At(x1, -h), f.At(x0, -h)},
                        stone, stone));
        }
        tower.push_back(Polygon({f.At(-0.06f * w, -0.78f * h), f.At(0.06f * w, -0.78f * h),
                                 f.At(0.06f * w, -0.62f * h), f.At(-0.06f * w, -0.62f * h)},
                                slit, slit));
        // An ellipse forms the round head of the door, and the rectangle after it, in the same
        // colour and width, runs from the ellipse's middle to the ground.
        tower.push_back(
            Ellipse(f.u, f.V(-0.16f * h), 0.16f * w, 0.16f * w, shade * 0.7f, shade * 0.7f));
        tower.push_back(Polygon({f.At(-0.16f * w, -0.16f * h), f.At(0.16f * w, -0.16f * h),
                                 f.At(0.16f * w, 0), f.At(-0.16f * w, 0)},
                                shade * 0.7f, shade * 0.7f));
        if (c.Place(Motif::Tower, std::move(tower), c.scene.ridgeShapes[ridge])) {
            return true;
        }
    }
    return false;
}

bool AddHouse(SceneContext& c, std::size_t ridge) {
    const Rgb wall = c.Lit(Mix(Mix(k_white, c.palette.glow, 0.4f), c.palette.landFar, 0.15f));
    const Rgb roof = c.Lit(Mix(Rgb::Hex(0xB8604E), c.palette.landNear, 0.25f));
    const Rgb wood = c.Lit(Rgb::Hex(0x7A5440));
    // At night the pane is a warm colour that skips Lit, so the house looks lived in. By day it
    // reflects the sky.
    const Rgb pane = c.night ? Rgb::Hex(0xFFD98A) : c.Lit(Mix(c.palette.skyTop, k_white, 0.3f));
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        const auto spot = SpotOn(c, ridge, 0.25, 0.8);
        // A spot without enough visible ground uses up one of the attempts, so the loop ends even
        // on a ridge that offers none.
        if (!spot) {
            continue;
        }
        const float h = 0.06f + 0.2f * spot->nearness; // walls and roof together
        const float w = h * c.Range(0.9, 1.2);
        // Mirroring swaps the sides of the chimney, the door and the window together, which gives
        // two different houses from one set of numbers.
        const Frame f{spot->u, spot->v, c.aspect, c.random.Chance(0.5) ? 1.0f : -1.0f};
        std::vector<Shape> house;
        // The chimney comes first because its foot at 0.6 h lies below the slope of the roof,
        // which then covers it.
        house.push_back(Polygon({f.At(0.28f * w, -0.95f * h), f.At(0.38f * w, -0.95f * h),
                                 f.At(0.38f * w, -0.6f * h), f.At(0.28f * w, -0.6f * h)},
                                roof * 0.8f, roof * 0.8f)); // chimney
        house.push_back(Polygon(
            {f.At(-w / 2, -0.55f * h), f.At(w / 2, -0.55f * h), f.At(w / 2, 0), f.At(-w / 2, 0)},
            wall, Mix(wall, c.palette.landNear, 0.2f)));
        // The roof reaches down to 0.52 h while the walls go up to 0.55 h, so no sky shows between
        // them. It is 0.1 w wider than the walls on each side, for the eaves.
        house.push_back(
            Polygon({f.At(-0.6f * w, -0.52f * h), f.At(0.6f * w, -0.52f * h), f.At(0, -1.0f * h)},
                    roof, roof * 0.85f));
        house.push_back(Polygon({f.At(-0.32f * w, -0.3f * h), f.At(-0.12f * w, -0.3f * h),
                                 f.At(-0.12f * w, 0), f.At(-0.32f * w, 0)},
                                wood, wood * 0.85f));
        house.push_back(Polygon({f.At(0.08f * w, -0.38f * h), f.At(0.32f * w, -0.38f * h),
                                 f.At(0.32f * w, -0.18f * h), f.At(0.08f * w, -0.18f * h)},
                                pane, pane));
        if (c.Place(Motif::House, std::move(house), c.scene.ridgeShapes[ridge])) {
            return true;
        }
    }
    return false;
}

bool AddTent(SceneContext& c, std::size_t ridge) {
    const Rgb cloth = c.Lit(Mix(Rgb::Hex(0xE8D4B0), c.palette.glow, 0.25f));
    const Rgb shade = Mix(cloth, c.palette.landNear, 0.35f);
    const Rgb inside = c.night ? Rgb::Hex(0xE8A050) : c.Lit(Rgb::Hex(0x6A4A3A));
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        const auto spot = SpotOn(c, ridge, 0.25, 0.8);
        if (!spot) {
            continue;
        }
        const float h = 0.07f + 0.2f * spot->nearness;
        const float w = h * c.Range(1.5, 1.9);
        const Frame f{spot->u, spot->v, c.aspect, c.random.Chance(0.5) ? 1.0f : -1.0f};
        std::vector<Shape> tent;
        // Two triangles share the apex and the foot point at 0.05 w, one bright and one shaded,
        // which makes the flat shapes read as a solid tent. The opening is painted over that seam.
        tent.push_back(Polygon({f.At(-w / 2, 0), f.At(0, -h), f.At(0.05f * w, 0)}, cloth, cloth));
        tent.push_back(Polygon({f.At(0.05f * w, 0), f.At(0, -h), f.At(w / 2, 0)}, shade, shade));
        tent.push_back(Polygon({f.At(-0.12f * w, 0), f.At(0, -0.55f * h), f.At(0.1f * w, 0)},
                               inside, inside * 0.8f));
        // The pole stands out above the apex by 0.12 h. Its thickness is fixed, so it stays
        // visible on a distant tent.
        tent.push_back(Segment(f.U(0), f.V(-h), f.U(0), f.V(-1.12f * h), 0.004f, shade * 0.6f));
        if (c.Place(Motif::Tent, std::move(tent), c.scene.ridgeShapes[ridge])) {
            return true;
        }
    }
    return false;
}

bool AddRocks(SceneContext& c, std::size_t ridge) {
    const Rgb stone = c.Lit(Mix(Rgb::Hex(0xA8A4A0), c.palette.landFar, 0.3f));
    const Rgb shade = Mix(stone, c.palette.landNear, 0.45f) * 0.85f;
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        const auto spot = SpotOn(c, ridge, 0.4, 0.9);
        if (!spot) {
            continue;
        }
        // The size s is a unit, not the width: the two stones together reach from -0.5 s to 0.76
        // s, and the larger is 0.66 s high.
        const float s = 0.06f + 0.22f * spot->nearness;
        const Frame f{spot->u, spot->v, c.aspect, c.random.Chance(0.5) ? 1.0f : -1.0f};
        std::vector<Shape> rocks;
        // A large boulder with a smaller one leaning on it: rounded polygons, lit on top.
        rocks.push_back(
            Polygon({f.At(-0.5f * s, 0), f.At(-0.42f * s, -0.42f * s), f.At(-0.1f * s, -0.66f * s),
                     f.At(0.28f * s, -0.56f * s), f.At(0.46f * s, -0.2f * s), f.At(0.42f * s, 0)},
                    stone, shade));
        // The smaller stone starts at 0.3 s, inside the boulder's foot that ends at 0.42 s, and is
        // painted over it. Both belong to one thing, so their overlap is not refused.
        rocks.push_back(
            Polygon({f.At(0.3f * s, 0), f.At(0.36f * s, -0.22f * s), f.At(0.58f * s, -0.3f * s),
                     f.At(0.76f * s, -0.14f * s), f.At(0.74f * s, 0)},
                    Mix(stone, shade, 0.3f), shade));
        if (c.Place(Motif::Rock, std::move(rocks), c.scene.ridgeShapes[ridge])) {
            return true;
        }
    }
    return false;
}

bool AddOrchard(SceneContext& c, std::size_t ridge) {
    const Rgb leaf = c.Lit(Mix(c.palette.landNear, Rgb::Hex(0x5FAE5F), 0.35f));
    const Rgb lit = Mix(leaf, c.palette.sun, c.night ? 0.06f : 0.2f);
    const Rgb trunk = c.Lit(Rgb::Hex(0x7A5A44));
    const Rgb fruits[] = {c.Lit(Rgb::Hex(0xE8503A)), c.Lit(Rgb::Hex(0xF2A33A)),
                          c.Lit(Rgb::Hex(0x9B4FA8))};
    // One kind of fruit is drawn for the whole orchard, outside the loop, so that the trees match.
    const Rgb fruit = fruits[c.random.Index(std::size(fruits))];
    std::vector<std::pair<float, std::vector<Shape>>> trees;
    const int count = 2 + static_cast<int>(c.random.Index(3));
    // Allows three tries per tree, so nine for three trees, because a spot may lack ground. It
    // stops as soon as enough trees are built; PlaceByDepth may still refuse some of them.
    for (int i = 0; i < count * 3 && static_cast<int>(trees.size()) < count; ++i) {
        const auto spot = SpotOn(c, ridge, 0.3, 0.85);
        if (!spot) {
            continue;
        }
        const float r = 0.03f + 0.09f * spot->nearness;
        const Frame f{spot->u, spot->v, c.aspect};
        std::vector<Shape> tree;
        tree.push_back(Segment(f.u, f.v, f.u, f.V(-1.2f * r), 0.16f * r, trunk));
        tree.push_back(Ellipse(f.u, f.V(-1.7f * r), r, r * 0.85f, lit, leaf));
        // Fruits are scattered by angle and distance around the crown's centre, at least 0.2 r and
        // at most 0.75 r away, so their centres stay inside the crown.
        for (int k = 0; k < 6; ++k) {
            const float angle = c.Range(0, 2 * k_pi);
            const float at = c.Range(0.2, 0.75) * r;
            tree.push_back(Ellipse(f.U(std::cos(angle) * at), f.V(-1.7f * r + std::sin(angle) * at),
                                   0.12f * r, 0.12f * r, fruit, fruit * 0.8f));
        }
        trees.emplace_back(spot->v, std::move(tree));
    }
    return PlaceByDepth(c, Motif::Orchard, trees, c.scene.ridgeShapes[ridge]) > 0;
}

bool AddFire(SceneContext& c, std::size_t ridge) {
    const Rgb wood = c.Lit(Rgb::Hex(0x6A4632));
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        const auto spot = SpotOn(c, ridge, 0.45, 0.9);
        if (!spot) {
            continue;
        }
        const float s = 0.06f + 0.16f * spot->nearness;
        const Frame f{spot->u, spot->v, c.aspect};
        std::vector<Shape> fire;
        // The glow lies behind the logs and flames and is left out of the claimed box. It is
        // stronger at night, when the land around it is dark.
        Shape glow;
        glow.kind = ShapeKind::Glow;
        glow.u = f.u;
        glow.v = f.V(-0.4f * s);
        glow.a = 0.5f * s;
        glow.colour = Rgb::Hex(0xFFB060);
        glow.alpha = c.night ? 0.8f : 0.4f;
        fire.push_back(glow);
        // Two crossed logs, the second darker so that the crossing can be seen.
        fire.push_back(Segment(f.U(-0.5f * s), f.V(-0.02f * s), f.U(0.45f * s), f.V(-0.14f * s),
                               0.09f * s, wood));
        fire.push_back(Segment(f.U(-0.45f * s), f.V(-0.14f * s), f.U(0.5f * s), f.V(-0.02f * s),
                               0.09f * s, wood * 0.85f));
        // The flames keep their colours at night, as they do not pass through Lit. The large one
        // is centred at 0.5 s and is 0.8 s long, so its lower tip reaches 0.1 s above the foot,
        // among the logs.
        fire.push_back(Lens(f.u, f.V(-0.5f * s), 0.8f * s, 0.42f * s, -k_pi / 2, Rgb::Hex(0xFFD36B),
                            Rgb::Hex(0xF26B2E)));
        // The two side flames lean outwards by 0.3 to their own side; the white core is added
        // after them so that it stays on top.
        fire.push_back(Lens(f.U(-0.16f * s), f.V(-0.34f * s), 0.5f * s, 0.24f * s, -k_pi / 2 - 0.3f,
                            Rgb::Hex(0xFFC050), Rgb::Hex(0xE85A2A)));
        fire.push_back(Lens(f.U(0.17f * s), f.V(-0.32f * s), 0.46f * s, 0.22f * s, -k_pi / 2 + 0.3f,
                            Rgb::Hex(0xFFC050), Rgb::Hex(0xE85A2A)));
        fire.push_back(Lens(f.u, f.V(-0.36f * s), 0.36f * s, 0.16f * s, -k_pi / 2, k_white,
                            Rgb::Hex(0xFFE9A0)));
        if (c.Place(Motif::Fire, std::move(fire), c.scene.ridgeShapes[ridge])) {
            return true;
        }
    }
    return false;
}

// A family or friends standing hand in hand: grown-ups and children, flat figures with round
// heads in pastel clothes.
bool AddPeople(SceneContext& c, std::size_t ridge) {
    constexpr uint32_t clothes[] = {0x6FA8DC, 0xE89A9A, 0xF2C46B, 0x8FC98F, 0xB89FE0, 0xF29E6B};
    constexpr uint32_t skins[] = {0xF0C8A8, 0xD9A07A, 0xA8704A, 0x7A4E34};
    constexpr uint32_t hairs[] = {0x3B2A22, 0x6A4A32, 0xC89A5A, 0x2A2A30};
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        const auto spot = SpotOn(c, ridge, 0.5, 0.9);
        if (!spot) {
            continue;
        }
        const float h = 0.1f + 0.22f * spot->nearness; // a grown-up's height
        const int count = 2 + static_cast<int>(c.random.Index(3));
        std::vector<Shape> group;
        std::vector<std::array<float, 2>> hands;
        // Centres the row on the spot: three figures stand at -0.45 h, 0 and 0.45 h. Offsets are
        // in v units and are divided by the aspect when the figure's frame is built.
        float x = -0.45f * h * static_cast<float>(count - 1) / 2.0f;
        for (int i = 0; i < count; ++i, x += 0.45f * h) {
            // The first figure is always a grown-up. The test on i comes first, so no random value
            // is drawn for that figure.
            const bool child = i > 0 && c.random.Chance(0.5);
            const float k = child ? c.Range(0.55, 0.7) : c.Range(0.92, 1.05);
            const Frame f{spot->u + x / c.aspect, spot->v, c.aspect};
            const Rgb coat = c.Lit(Rgb::Hex(clothes[c.random.Index(std::size(clothes))]));
            const Rgb skin = c.Lit(Rgb::Hex(skins[c.random.Index(std::size(skins))]));
            const Rgb hair = c.Lit(Rgb::Hex(hairs[c.random.Index(std::size(hairs))]));
            // Body parts scale with the figure's own height s, but the spacing uses h, so a child
            // takes as much room in the row as a grown-up.
            const float s = h * k;
            group.push_back(Segment(f.U(-0.06f * s), f.V(-0.32f * s), f.U(-0.07f * s), f.V(0),
                                    0.07f * s, coat * 0.6f));
            group.push_back(Segment(f.U(0.06f * s), f.V(-0.32f * s), f.U(0.07f * s), f.V(0),
                                    0.07f * s, coat * 0.6f));
            group.push_back(Polygon({f.At(-0.1f * s, -0.74f * s), f.At(0.1f * s, -0.74f * s),
                                     f.At(0.18f * s, -0.28f * s), f.At(-0.18f * s, -0.28f * s)},
                                    coat, coat * 0.85f));
            group.push_back(Ellipse(f.u, f.V(-0.86f * s), 0.11f * s, 0.12f * s, skin, skin));
            group.push_back(Ellipse(f.u, f.V(-0.92f * s), 0.115f * s, 0.07f * s, hair, hair));
            // The left hand is stored before the right, so figure i has the entries 2i and 2i + 1.
            // The loop that joins neighbours relies on this: it links 1 to 2 and 3 to 4, the right
            // hand of one figure and the left hand of the next.
            hands.push_back({f.U(-0.2f * s), f.V(-0.44f * s)});
            hands.push_back({f.U(0.2f * s), f.V(-0.44f * s)});
            // Arms from the shoulders down to the hands.
            group.push_back(Segment(f.U(-0.1f * s), f.V(-0.7f * s), hands[hands.size() - 2][0],
                                    hands[hands.size() - 2][1], 0.05f * s, coat * 0.9f));
            group.push_back(Segment(f.U(0.1f * s), f.V(-0.7f * s), hands.back()[0], hands.back()[1],
                                    0.05f * s, coat * 0.9f));
        }
        // Neighbours hold hands.
        for (std::size_t i = 1; i + 1 < hands.size(); i += 2) {
            group.push_back(Segment(hands[i][0], hands[i][1], hands[i + 1][0], hands[i + 1][1],
                                    0.035f * h, c.Lit(Rgb::Hex(skins[0])) * 0.95f));
        }
        // The group claims a single box, because the joined hands overlap from one figure to the
        // next.
        if (c.Place(Motif::People, std::move(group), c.scene.ridgeShapes[ridge])) {
            return true;
        }
    }
    return false;
}

bool AddCutout(SceneContext& c, const Silhouette& drawing, Motif motif,
               std::optional<std::size_t> ridge, float height, bool onSill) {
    // Dark against the land by day; at night, when the land is dark, pale in the moonlight.
    const Rgb ground = c.night ? Mix(c.palette.skyHorizon, k_white, 0.3f)
                               : Mix(Rgb::Hex(0x3B3444), c.palette.landNear, 0.4f);
    const Rgb sky = Mix(Rgb::Hex(0x2B2F4C), c.palette.skyTop, 0.25f);
    const Rgb gold = c.Lit(Rgb::Hex(0xC9A24A));
    if (onSill) {
        AddSill(c);
    }
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        Shape cutout;
        cutout.kind = ShapeKind::Cutout;
        // Only the address of the drawing is kept, so the silhouette has to outlive the scene that
        // is painted from it.
        cutout.cutout = &drawing;
        // For a cutout the angle holds the facing, 1 or -1, and not a turn in radians.
        cutout.angle = c.random.Chance(0.5) ? 1.0f : -1.0f;
        // The sill comes first, then the ridge, and the sky is what remains when neither is given.
        // A ridge passed together with onSill is therefore ignored.
        if (onSill) {
            cutout.u = c.Range(0.15, 0.85);
            cutout.v = c.sillTop + 0.006f;
            cutout.b = height * c.Range(0.9, 1.1);
            cutout.colour = gold;
            cutout.lower = gold * 0.7f;
        } else if (ridge) {
            const auto spot = SpotOn(c, *ridge, 0.35, 0.9);
            if (!spot) {
                continue;
            }
            cutout.u = spot->u;
            cutout.v = spot->v;
            // The height shrinks with distance but not below 35 per cent: a nearness of 0.5 gives
            // 0.675 of the height asked for.
            cutout.b = height * (0.35f + 0.65f * spot->nearness);
            cutout.colour = ground;
            cutout.lower = ground * 0.85f;
        } else {
            cutout.u = c.Range(0.15, 0.85);
            // The upper limit is kept at 0.24 or more, so the range stays valid when the horizon
            // is high.
            cutout.v = c.Range(0.22, std::max(0.24, c.scene.horizon - 0.04));
            cutout.b = height * c.Range(0.8, 1.2);
            cutout.colour = sky;
            cutout.lower = sky;
        }
        // Layer and placement are chosen by the same order of tests as the branches above. If one
        // of the three changed alone, a cutout could be painted in one layer but tested by the
        // rules of another.
        std::vector<Shape>& layer = onSill  ? c.scene.frameShapes
                                    : ridge ? c.scene.ridgeShapes[*ridge]
                                            : c.scene.nearShapes;
        const Placement placement = onSill  ? Placement::Sill
                                    : ridge ? Placement::Scene
                                            : Placement::Sky;
        if (c.Place(motif, {cutout}, layer, placement)) {
            return true;
        }
    }
    return false;
}

// ---- on the sill ----------------------------------------------------------------------------

bool AddCup(SceneContext& c) {
    AddSill(c);
    // The metal is drawn once, before the attempts, so retries change only the cup's size and
    // position.
    const bool silver = c.random.Chance(0.35);
    const Rgb metal = c.Lit(Rgb::Hex(silver ? 0xD8DCE4 : 0xD9B45A));
    const Rgb shade = c.Lit(Rgb::Hex(silver ? 0x8A92A4 : 0x9A7430));
    const Rgb wine = c.Lit(Rgb::Hex(0x8A2E4A));
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        const float s = c.Range(0.2, 0.26);
        const Frame f{c.Range(0.15, 0.85), c.sillTop + 0.004f, c.aspect};
        std::vector<Shape> cup;
        cup.push_back(Ellipse(f.u, f.V(-0.03f * s), 0.22f * s, 0.05f * s, metal, shade));
        // The stem overlaps the foot and meets the bowl at 0.42 s, where the bowl's lowest edge is
        // 0.12 s wide, a little wider than the stem.
        cup.push_back(Polygon({f.At(-0.04f * s, -0.05f * s), f.At(0.04f * s, -0.05f * s),
                               f.At(0.035f * s, -0.42f * s), f.At(-0.035f * s, -0.42f * s)},
                              metal, shade));
        cup.push_back(Polygon({f.At(-0.3f * s, -0.95f * s), f.At(0.3f * s, -0.95f * s),
                               f.At(0.2f * s, -0.55f * s), f.At(0.06f * s, -0.42f * s),
                               f.At(-0.06f * s, -0.42f * s), f.At(-0.2f * s, -0.55f * s)},
                              metal, shade));
        // The wine is a flat ellipse as wide as the bowl's rim and centred on it, which shows the
        // cup slightly from above.
        cup.push_back(Ellipse(f.u, f.V(-0.95f * s), 0.3f * s, 0.05f * s, wine, wine));
        cup.push_back(Segment(f.U(-0.16f * s), f.V(-0.85f * s), f.U(-0.12f * s), f.V(-0.6f * s),
                              0.03f * s, Mix(metal, k_white, 0.5f)));
        if (c.Place(Motif::Cup, std::move(cup), c.scene.frameShapes, Placement::Sill)) {
            return true;
        }
    }
    return false;
}

bool AddCrown(SceneContext& c) {
    AddSill(c);
    const Rgb gold = c.Lit(Rgb::Hex(0xE6BE4E));
    const Rgb shade = c.Lit(Rgb::Hex(0xA87A26));
    const Rgb cushion = c.Lit(Mix(Rgb::Hex(0x8A4FA8), c.palette.accent, 0.25f));
    const Rgb gems[] = {c.Lit(Rgb::Hex(0xE8503A)), c.Lit(Rgb::Hex(0x3A8AE8)),
                        c.Lit(Rgb::Hex(0x3AB878))};
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        const float s = c.Range(0.22, 0.28);
        const Frame f{c.Range(0.18, 0.82), c.sillTop + 0.004f, c.aspect};
        std::vector<Shape> crown;
        // The cushion is added first, and the crown then rests on it.
        crown.push_back(
            Ellipse(f.u, f.V(-0.1f * s), 0.55f * s, 0.12f * s, cushion, cushion * 0.8f));
        // Three points over a band (polygons are convex, so each point is one).
        for (float x : {-0.5f, 0.0f, 0.5f}) {
            // The middle point is taller than the outer two. The same heights are repeated for the
            // beads on the tips, so a change here has to be made there as well.
            const float tip = x == 0.0f ? -0.86f : -0.78f;
            crown.push_back(Polygon({f.At((x - 0.24f) * s, -0.34f * s),
                                     f.At((x + 0.24f) * s, -0.34f * s), f.At(x * s, tip * s)},
                                    gold, shade));
        }
        crown.push_back(Polygon({f.At(-0.42f * s, -0.36f * s), f.At(0.42f * s, -0.36f * s),
                                 f.At(0.42f * s, -0.2f * s), f.At(-0.42f * s, -0.2f * s)},
                                shade, shade * 0.9f));
        // The index k + 1 runs from 0 to 2, one gem of each colour, so the loop and the array have
        // to keep the same length.
        for (int k = -1; k <= 1; ++k) {
            crown.push_back(Ellipse(f.U(0.25f * s * static_cast<float>(k)), f.V(-0.28f * s),
                                    0.05f * s, 0.05f * s, gems[k + 1], gems[k + 1] * 0.8f));
        }
        for (float x : {-0.5f, 0.0f, 0.5f}) {
            crown.push_back(Ellipse(f.U(x * s), f.V((x == 0.0f ? -0.86f : -0.78f) * s), 0.045f * s,
                                    0.045f * s, Mix(gold, k_white, 0.4f), gold));
        }
        if (c.Place(Motif::Crown, std::move(crown), c.scene.frameShapes, Placement::Sill)) {
            return true;
        }
    }
    return false;
}

bool AddJar(SceneContext& c) {
    AddSill(c);
    const Rgb clay = c.Lit(Mix(Rgb::Hex(0xD08A5A), c.palette.glow, 0.15f));
    const Rgb shade = c.Lit(Rgb::Hex(0x8A4A2A));
    const Rgb honey = c.Lit(Rgb::Hex(0xF2B43A));
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        const float s = c.Range(0.2, 0.26);
        const Frame f{c.Range(0.15, 0.85), c.sillTop + 0.004f, c.aspect};
        std::vector<Shape> jar;
        // The handle is added before the body and the neck, which hide the inner side of its ring.
        Shape handle = Ellipse(f.U(0.24f * s), f.V(-0.5f * s), 0.1f * s, 0.14f * s, shade, shade);
        handle.ring = 0.035f * s;
        jar.push_back(handle);
        // The centre height and the vertical radius are both 0.34 s, so the belly just touches the
        // foot line. Its top at 0.68 s overlaps the neck, which starts at 0.6 s.
        jar.push_back(Ellipse(f.u, f.V(-0.34f * s), 0.3f * s, 0.34f * s, clay, shade));
        jar.push_back(Polygon({f.At(-0.12f * s, -0.82f * s), f.At(0.12f * s, -0.82f * s),
                               f.At(0.14f * s, -0.6f * s), f.At(-0.14f * s, -0.6f * s)},
                              clay, Mix(clay, shade, 0.4f)));
        jar.push_back(Ellipse(f.u, f.V(-0.83f * s), 0.16f * s, 0.045f * s, shade, shade));
        // Honey running over the lip.
        jar.push_back(Lens(f.U(-0.08f * s), f.V(-0.7f * s), 0.24f * s, 0.07f * s, k_pi / 2, honey,
                           honey * 0.85f));
        jar.push_back(Segment(f.U(-0.22f * s), f.V(-0.36f * s), f.U(-0.2f * s), f.V(-0.18f * s),
                              0.035f * s, Mix(clay, k_white, 0.35f)));
        if (c.Place(Motif::Jar, std::move(jar), c.scene.frameShapes, Placement::Sill)) {
            return true;
        }
    }
    return false;
}

bool AddShield(SceneContext& c) {
    AddSill(c);
    const Rgb rim = c.Lit(Rgb::Hex(0xC9A24A));
    const Rgb field = c.Lit(Mix(c.palette.accent, Rgb::Hex(0x4A6FB8), 0.4f));
    const Rgb bar = c.Lit(Mix(k_white, c.palette.glow, 0.3f));
    for (int attempt = 0; attempt < k_attempts; ++attempt) {
        const float s = c.Range(0.26, 0.32);
        const Frame f{c.Range(0.15, 0.85), c.sillTop + 0.004f, c.aspect};
        // A heater shield: a flat top, straight sides, a curved point; a rim, a field, a cross.
        auto outline = [&](float grow) {
            // Builds the outline once for any size: a positive grow moves the edge outwards and a
            // negative one inwards. The rim uses 0.02 s and the field -0.02 s, so a border of
            // about 0.04 s stays visible along the straight sides.
            std::vector<std::array<float, 2>> points;
            const float w = 0.36f * s + grow, top = -s - grow;
            points.push_back(f.At(-w, top));
            points.push_back(f.At(w, top));
            // Walks a quarter turn from the right side at 0.55 s above the foot line down to the
            // point: the cosine brings x to the middle while the sine lowers y.
            for (int k = 0; k <= 6; ++k) {
                const float t = static_cast<float>(k) / 6.0f;
                const float angle = t * k_pi / 2.0f;
                points.push_back(
                    f.At(w * std::cos(angle), -0.55f * s + (0.55f * s + grow) * std::sin(angle)));
            }
            // Comes back up the left side, starting at 5 because the point itself was already
            // added. With the two top corners the outline has 2 + 7 + 6 = 15 points.
            for (int k = 5; k >= 0; --k) {
                const float t = static_cast<float>(k) / 6.0f;
                const float angle = t * k_pi / 2.0f;
                points.push_back(
                    f.At(-w * std::cos(angle), -0.55f * s + (0.55f * s + grow) * std::sin(angle)));
            }
            return points;
        };
        std::vector<Shape> shield;
        // The rim is a full shield and not an outline, so the field must be added after it.
        shield.push_back(Polygon(outline(0.02f * s), rim, rim * 0.75f));
        shield.push_back(Polygon(outline(-0.02f * s), field, field * 0.8f));
        shield.push_back(Polygon({f.At(-0.05f * s, -0.95f * s), f.At(0.05f * s, -0.95f * s),
                                  f.At(0.05f * s, -0.12f * s), f.At(-0.05f * s, -0.12f * s)},
                                 bar, bar * 0.9f));
        // The bar reaches 0.3 s to each side, inside the field's half width of 0.34 s, so the
        // cross never touches the rim.
        shield.push_back(Polygon({f.At(-0.3f * s, -0.7f * s), f.At(0.3f * s, -0.7f * s),
                                  f.At(0.3f * s, -0.6f * s), f.At(-0.3f * s, -0.6f * s)},
                                 bar, bar * 0.9f));
        if (c.Place(Motif::Shield, std::move(shield), c.scene.frameShapes, Placement::Sill)) {
            return true;
        }
    }
    return false;
}

} // namespace Quillory::ContentMedia
