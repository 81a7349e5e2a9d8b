// Painting a composed scene, back to front, into a floating-point frame:
//   sky field  - the smooth sky (gradient, glows, rays, clouds) on a coarse grid, blended up
//   layers     - ridges and water: crest lines per column, and the rows each layer shows
//   sky, sun   - the sky rows no layer hides, the sun or moon disc, the stars
//   land       - every layer in order, with the trees of each ridge right after it
//   foreground - birds, stems and leaves, then the shapes in front of the land and the frames
//   finish     - vignette and a fine grain that also dithers the 8-bit output
// Shapes (sheep, a city, a boat, a doorway...) are painted with the layer they belong to.
#include "Media/PictureRenderer.h"

#include "Media/Silhouette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace Quillory::ContentMedia {

namespace {

constexpr float k_pi = std::numbers::pi_v<float>;
// The frame buffer holds only this many rows. At subtracts m_bandTop, so a row outside the current
// band has no storage.
constexpr int k_bandRows = 24;
// Side of the square grain tile in pixels; Finish repeats the tile across the picture in both
// directions.
constexpr int k_grainSize = 64;
// Depths below a crest (in heights) at which the light of the slope is averaged more widely.
constexpr std::array<float, 4> k_lightDepths = {0.0f, 0.015f, 0.05f, 0.15f};
// Reciprocals of the gaps between neighbouring depths, worked out at compile time so that LightAt
// multiplies instead of dividing; the gap from 0 to 0.015 gives about 66.7.
constexpr std::array<float, 3> k_lightDepthSpans = [] {
    std::array<float, 3> inverse{};
    for (std::size_t i = 0; i < inverse.size(); ++i) {
        inverse[i] = 1.0f / (k_lightDepths[i + 1] - k_lightDepths[i]);
    }
    return inverse;
}();

constexpr float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

// Also works with edge0 above edge1: both differences change sign and the curve falls instead of
// rising. CloudAlpha relies on that, as Smoothstep(s, -s, d) is 1 at d = -s, 0.5 at 0 and 0 at s.
constexpr float Smoothstep(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// A well-mixed hash of two integers, for grain and glitter.
constexpr uint32_t Hash(uint32_t x, uint32_t y) {
    uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    return h ^ (h >> 15);
}

// Keeps the top 24 bits, which a float holds exactly, and scales them by 2^-24, so the result lies
// in [0, 1) and cannot round up to 1.
constexpr float HashUnit(uint32_t x, uint32_t y) {
    return static_cast<float>(Hash(x, y) >> 8) * 0x1.0p-24f;
}

// Projects the point onto the segment and clamps it to the ends, so that strokes get round caps.
// The floor under the squared length avoids a division by zero when both ends coincide; the
// segment then acts as a point.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax;
    const float dy = by - ay;
    const float t = Clamp01(((px - ax) * dx + (py - ay) * dy) / std::max(dx * dx + dy * dy, 1e-6f));
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// Everything a layer needs per column, in pixels.
struct Layer {
    const Ridge* ridge = nullptr; // none for the water
    std::size_t ridgeIndex = 0;
    std::vector<float> crest;     // crest row (fractional)
    std::vector<float> edgeScale; // turns vertical distance into distance across the edge
    // -1 .. 1: how squarely the slope under the crest faces the sun, averaged over wider spans
    // for the deeper rows (k_lightDepths), so that the faces of a range are sharp at its
    // summits and melt into one another further down.
    std::array<std::vector<float>, 4> light;
    // First row per column that the soft edge of the crest can touch, kept within 0 and the
    // picture height by BuildLayers.
    std::vector<int> firstRow;
    std::vector<int> endRow; // one past the last row it shows
    int top = 0;             // the rows of all its columns together
    int bottom = 0;
    // Fractional row where the layer stops. Only a layer whose floor reaches the bottom of the
    // picture hides what lies behind it.
    float floorRow = 0;
};

// Used once per picture: Paint prepares the sky field, the layers and the finishing tables, then
// runs all painting steps for one band after another. It keeps a reference to the scene and its
// layers point at the scene's ridges, so the scene must outlive it unchanged.
class Painter {
public:
    Painter(const Scenery& scene, int width, int height)
        : m_scene(scene), m_width(width), m_height(height),
          m_aspect(static_cast<float>(width) / static_cast<float>(height)),
          m_frame(static_cast<std::size_t>(width) * k_bandRows) {}

    Picture Paint() {
        // The disc is a touch whiter than its own glow, so it reads even in a pale sky.
        m_sunDisc = Screen(m_scene.sunColour, Rgb{1, 1, 1}, m_scene.night ? 0.2f : 0.6f);
        // These three must run before the bands: PaintSky reads the field and m_skyEnd, PaintWater
        // mirrors the same field, and Finish needs the column shade and the grain.
        BuildSkyField();
        BuildLayers();
        BuildFinish();
        Picture picture;
        picture.width = m_width;
        picture.height = m_height;
        picture.rgb.resize(static_cast<std::size_t>(m_width) * m_height * 3);
        // Band by band, so that every step works on rows that are still in the cache.
        for (m_bandTop = 0; m_bandTop < m_height; m_bandTop += k_bandRows) {
            // The last band may be shorter: a height of 50 gives rows 0 to 24, 24 to 48 and 48 to
            // 50, each end excluded.
            m_bandEnd = std::min(m_height, m_bandTop + k_bandRows);
            PaintSky();
            PaintStars();
            // The layers lie back to front, so each is blended over what is behind it. Trees and
            // shapes go by ridgeIndex, not by the position in m_layers, because the water takes up
            // a position there too.
            for (const Layer& layer : m_layers) {
                if (layer.ridge != nullptr) {
                    PaintRidge(layer);
                    PaintStrips(layer);
                    PaintTrees(layer);
                    PaintShapes(m_scene.ridgeShapes[layer.ridgeIndex]);
                } else {
                    PaintWater(layer);
                    PaintShapes(m_scene.waterShapes);
                }
            }
            PaintBirds();
            PaintStems();
            PaintLeaves();
            PaintShapes(m_scene.nearShapes);
            PaintShapes(m_scene.frameShapes);
            // The next band reuses m_frame, so these rows must be turned into bytes before the
            // loop moves on.
            Finish(picture);
        }
        return picture;
    }

private:
    // Sizes such as radii, widths and thicknesses are fractions of the height and go through Px
    // whichever way they run; only u positions scale with the width. That keeps round things round
    // at every aspect ratio.
    float Px(float v) const { return v * static_cast<float>(m_height); }
    float PxU(float u) const { return u * static_cast<float>(m_width); }
    // Valid only for rows of the current band and columns inside the picture. Nothing is checked
    // here, so the painting loops must clamp or test both beforehand.
    Rgb& At(int x, int y) { return m_frame[static_cast<std::size_t>(y - m_bandTop) * m_width + x]; }
    // The rows of [from, to) that lie in the current band.
    int BandFrom(int from) const { return std::max(from, m_bandTop); }
    int BandTo(int to) const { return std::min(to, m_bandEnd); }

    // ---- sky field ----------------------------------------------------------------------------

    Rgb SkyAt(float u, float v) const {
        // The order matters: gradient, horizon glow, sun, rays, night glow and rainbow come first,
        // so that the clouds mixed in last cover all of them.
        const Scenery& s = m_scene;
        const float t = Clamp01(v / s.horizon);
        // Below the horizon t stays at 1, so those rows keep the horizon colour. The power holds
        // on to the top colour a little longer: halfway down the mix is 0.5^1.3, about 0.41.
        Rgb c = Mix(s.skyTop, s.skyHorizon, std::pow(t, 1.3f));
        const float band = std::exp(-std::abs(s.horizon - v) / 0.1f);
        c = Screen(c, s.glow, (s.night ? 0.3f : 0.55f) * band);

        const Sun& sun = s.sun;
        // The aspect turns a fraction of the width into heights, the unit of dy: at an aspect of
        // 2, 0.1 of the width is 0.2 heights.
        const float dx = (u - sun.u) * m_aspect;
        const float dy = v - sun.v;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float outside = std::max(0.0f, d - sun.radius);
        // A halo of the glow colour hugs the disc, so that even a pale disc stands out; a wide
        // bloom of light spreads further.
        const float halo = std::exp(-outside / (sun.glowRadius * 0.3f));
        // The bloom is measured from the centre and the halo from the edge of the disc, so the
        // halo has its full strength everywhere behind the disc.
        const float bloom = 0.35f * std::exp(-d / (sun.glowRadius * 1.8f));
        const float night = s.night ? 0.5f : 1.0f;
        c = Mix(c, s.glow, 0.45f * night * halo);
        c = Screen(c, Mix(s.glow, s.sunColour, 0.4f), night * (0.15f * halo + bloom));
        if (sun.rayCount > 0) {
            const float angle = std::atan2(dy, dx);
            // The cosine peaks rayCount times around the sun, and a rayPhase of 1 turns the
            // pattern by one whole ray. Squaring twice gives the fourth power, which narrows the
            // rays: 0.5 becomes 0.0625.
            float ray = 0.5f + 0.5f * std::cos(static_cast<float>(sun.rayCount) * angle +
                                               2.0f * k_pi * sun.rayPhase);
            ray *= ray;
            ray *= ray;
            // The rays start from nothing at the edge of the disc and reach full strength at 2.5
            // radii, while the exponential dims them with distance.
            const float reach = Smoothstep(sun.radius, sun.radius * 2.5f, d) * std::exp(-d / 0.55f);
            c = Screen(c, s.glow, sun.rayStrength * ray * reach);
        }
        c = WithNightGlow(c, u, v);
        if (s.rainbow.radius > 0.0f) {
            float weight = 0.0f;
            const Rgb band = RainbowAt(u, v, weight);
            c = Mix(c, band, s.rainbow.alpha * weight);
        }
        for (const Cloud& cloud : s.clouds) {
            c = Mix(c, CloudColourAt(cloud, u, v, d), CloudAlpha(cloud, u, v));
        }
        return c;
    }

    Rgb WithNightGlow(Rgb c, float u, float v) const {
        const NightGlow& glow = m_scene.nightGlow;
        if (glow.milkyWay > 0.0f) {
            // Distance from a straight band through the sky, softened at its edges.
            const float x = (u - 0.5f) * m_aspect;
            // Perpendicular distance, in heights, from a tilted line that crosses the middle of
            // the picture at milkyWayOffset; at angle 0 it is simply the distance of v from that
            // offset.
            const float across = std::abs(-std::sin(glow.milkyWayAngle) * x +
                                          std::cos(glow.milkyWayAngle) * (v - glow.milkyWayOffset));
            const float mottle = 0.75f + 0.25f * std::sin(23.0f * x + 7.0f * v) *
                                             std::sin(11.0f * v - 5.0f * x + 1.3f);
            c = Screen(c, m_scene.starColour,
                       glow.milkyWay * mottle * std::exp(-across * across / 0.004f));
        }
        if (glow.aurora > 0.0f) {
            const float edge =
                glow.auroraBase +
                glow.auroraSwing *
                    std::sin(2.0f * k_pi * (glow.auroraFolds * u + glow.auroraPhase));
            // Bright at the lower edge, fading over a tall curtain above it, in fine rays.
            const float above = edge - v;
            // The light falls off ten times faster below the edge than above it: 0.12 heights up
            // or 0.012 down both leave about 37 percent. That is what makes the lower edge crisp
            // and the top soft.
            const float curtain =
                above >= 0.0f ? std::exp(-above / 0.12f) : std::exp(above / 0.012f);
            const float rays = 0.7f + 0.3f * std::sin(2.0f * k_pi * (9.0f * u + 3.0f * edge));
            const Rgb colour = Mix(glow.auroraColour, Rgb::Hex(0xB58CF0), Clamp01(above / 0.25f));
            c = Screen(c, colour, glow.aurora * curtain * rays);
        }
        return c;
    }

    // The bands of the rainbow, red outside, in the friendly hues of the game's word colours;
    // weight is how much of the band shows, fading to nothing at both edges.
    Rgb RainbowAt(float u, float v, float& weight) const {
        static constexpr std::array<uint32_t, 6> bands = {0xFF6B6B, 0xFFA94D, 0xFFD43B,
                                                          0x69DB7C, 0x4DABF7, 0x9775FA};
        const Rainbow& rainbow = m_scene.rainbow;
        const float d = std::hypot((u - rainbow.u) * m_aspect, v - rainbow.v);
        // Runs from 0 at the outer rim to 1 at the inner rim and is 0.5 exactly on the radius,
        // which puts the first colour in the table outside.
        const float across = (rainbow.radius - d) / rainbow.width + 0.5f;
        // Set before the early return, because SkyAt mixes in the returned colour by this weight
        // in either case.
        weight = 0.0f;
        if (across <= 0.0f || across >= 1.0f) {
            return {};
        }
        // The -0.5 puts whole numbers at the centres of the bands. Halfway across, at is 2.5, an
        // even blend of the third and fourth colour. The clamp to 0 .. 4 below keeps band + 1
        // inside the table.
        const float at = across * static_cast<float>(bands.size()) - 0.5f;
        const int band =
            std::clamp(static_cast<int>(std::floor(at)), 0, static_cast<int>(bands.size()) - 2);
        Rgb colour = Mix(Rgb::Hex(bands[band]), Rgb::Hex(bands[band + 1]),
                         Clamp01(at - static_cast<float>(band)));
        if (m_scene.night) {
            colour = Mix(colour, Rgb{1, 1, 1}, 0.6f); // a moonbow is nearly white
        }
        weight = std::sin(k_pi * across);
        return colour;
    }

    float CloudAlpha(const Cloud& cloud, float u, float v) const {
        // This far below the base the last Smoothstep is already 0, so the puffs need not be
        // measured.
        if (v > cloud.v + cloud.softness) {
            return 0.0f;
        }
        float cover = 0.0f;
        for (const CloudPuff& puff : cloud.puffs) {
            const float dx = (u - cloud.u) * m_aspect - puff.du;
            const float dy = v - cloud.v - puff.dv;
            const float d = std::sqrt(dx * dx + dy * dy) - puff.radius;
            // The largest cover counts, not the sum, so overlapping puffs melt into one cloud
            // without a denser patch where they meet.
            cover = std::max(cover, Smoothstep(cloud.softness, -cloud.softness, d));
        }
        // Clouds sit on a soft, flat base.
        return cloud.alpha * cover *
               Smoothstep(cloud.v + cloud.softness * 0.5f, cloud.v - cloud.softness, v);
    }

    Rgb CloudColourAt(const Cloud& cloud, float, float v, float sunDistance) const {
        // 0 from 0.05 heights above the base upwards and 1 at the base, so only the underside
        // takes on the colour of the horizon.
        const float lowerPart = Clamp01((v - (cloud.v - 0.05f)) / 0.05f);
        const Rgb shaded = Mix(m_scene.cloudColour, m_scene.skyHorizon * 0.96f, 0.35f * lowerPart);
        return Screen(shaded, m_scene.glow, 0.5f * std::exp(-sunDistance / 0.25f));
    }

    // The sky changes slowly, so it is worked out on a coarse grid (about 96 cells along the
    // shorter side) and blended up; its mirror image also serves the water.
    void BuildSkyField() {
        // Cells are whole pixels, at least one: a shorter side of 1080 gives cells of 11 pixels,
        // and anything below 192 gives single pixels.
        m_cell = std::max(1, std::min(m_width, m_height) / 96);
        // Two extra samples, because the division rounds down and blending also reads the next
        // sample. A width of 1920 with cells of 11 gives 174 + 2 = 176 samples, the last at pixel
        // 1925, beyond the right edge.
        m_fieldWidth = m_width / m_cell + 2;
        m_fieldHeight = m_height / m_cell + 2;
        m_field.resize(static_cast<std::size_t>(m_fieldWidth) * m_fieldHeight);
        for (int j = 0; j < m_fieldHeight; ++j) {
            for (int i = 0; i < m_fieldWidth; ++i) {
                m_field[static_cast<std::size_t>(j) * m_fieldWidth + i] =
                    SkyAt(static_cast<float>(i * m_cell) / static_cast<float>(m_width),
                          static_cast<float>(j * m_cell) / static_cast<float>(m_height));
            }
        }
        m_fieldColumn.resize(static_cast<std::size_t>(m_width));
        m_fieldWeight.resize(static_cast<std::size_t>(m_width));
        for (int x = 0; x < m_width; ++x) {
            // A pixel column falls between the same two samples in every row, so the left sample
            // and the weight are worked out once here. The clamp leaves room for the sample at
            // m_fieldColumn + 1 that FieldAt reads.
            const float g = (static_cast<float>(x) + 0.5f) / static_cast<float>(m_cell);
            m_fieldColumn[x] = std::min(static_cast<int>(g), m_fieldWidth - 2);
            m_fieldWeight[x] = g - static_cast<float>(m_fieldColumn[x]);
        }
        m_fieldRow.resize(static_cast<std::size_t>(m_fieldWidth));
    }

    // Blends the field vertically at a (fractional) pixel row into m_fieldRow.
    void LoadFieldRow(float row) {
        // PaintWater may ask for mirrored rows above the picture; the clamp gives them the top row
        // of the field. Stopping just short of the last field row keeps row j + 1 valid.
        const float g = std::clamp(row / static_cast<float>(m_cell), 0.0f,
                                   static_cast<float>(m_fieldHeight - 1) - 0.001f);
        const int j = static_cast<int>(g);
        const float t = g - static_cast<float>(j);
        const Rgb* upper = &m_field[static_cast<std::size_t>(j) * m_fieldWidth];
        const Rgb* lower = upper + m_fieldWidth;
        for (int i = 0; i < m_fieldWidth; ++i) {
            m_fieldRow[i] = Mix(upper[i], lower[i], t);
        }
    }

    // Does the horizontal half of the blend on whatever row LoadFieldRow prepared last, so that
    // call must come first for every new picture row.
    Rgb FieldAt(int x) const {
        const int i = m_fieldColumn[x];
        return Mix(m_fieldRow[i], m_fieldRow[i + 1], m_fieldWeight[x]);
    }

    // ---- layers -------------------------------------------------------------------------------

    void AddRidgeLayer(std::size_t index) {
        const Ridge& ridge = m_scene.ridges[index];
        Layer layer;
        layer.ridge = &ridge;
        layer.ridgeIndex = index;
        layer.floorRow = Px(ridge.floor);
        // While the slopes are worked out, crest has one extra entry at each end, so entry x + 1
        // belongs to column x.
        layer.crest.resize(static_cast<std::size_t>(m_width) + 2);
        // One extra column each side for the slopes at the edges.
        for (int x = -1; x <= m_width; ++x) {
            layer.crest[x + 1] =
                Px(ridge.CrestAt((static_cast<float>(x) + 0.5f) / static_cast<float>(m_width)));
        }
        const float sunX = PxU(m_scene.sun.u);
        const float sunY = Px(m_scene.sun.v);
        layer.edgeScale.resize(m_width);
        std::vector<float> light(m_width);
        for (int x = 0; x < m_width; ++x) {
            // The difference across two columns gives the slope in rows per column. A crest at 45
            // degrees has norm 0.71: one row further down is only 0.71 pixels further from the
            // edge, which Coverage needs to know.
            const float slope = 0.5f * (layer.crest[x + 2] - layer.crest[x]);
            const float norm = 1.0f / std::sqrt(1.0f + slope * slope);
            layer.edgeScale[x] = norm;
            const float toSunX = sunX - (static_cast<float>(x) + 0.5f);
            const float toSunY = sunY - layer.crest[x + 1];
            // The dot product of the upward normal of the slope and the direction to the sun: 1
            // when the sun stands square to the slope, negative when it lies behind it. The floor
            // of one pixel avoids dividing by zero where the sun sits on the crest.
            const float facing =
                (slope * toSunX - toSunY) * norm / std::max(std::hypot(toSunX, toSunY), 1.0f);
            // A facing of 0.35 counts as neutral; from 0.85 upwards the slope is fully lit, and
            // from -0.15 downwards fully shaded.
            light[x] = std::clamp((facing - 0.35f) * 2.0f, -1.0f, 1.0f);
        }
        // Running sums: the total of the columns [from, to) is sums[to] - sums[from], so a wide
        // average costs no more per column than a narrow one.
        std::vector<float> sums(static_cast<std::size_t>(m_width) + 1, 0.0f);
        for (int x = 0; x < m_width; ++x) {
            sums[x + 1] = sums[x] + light[x];
        }
        for (std::size_t level = 0; level < k_lightDepths.size(); ++level) {
            // Columns averaged on each side. At a height of 1000 the four levels take 0, about 12,
            // 40 and 120, so level 0 is the unsmoothed light of the column itself.
            const int spread =
                static_cast<int>(k_lightDepths[level] * 0.8f * static_cast<float>(m_height));
            layer.light[level].resize(m_width);
            for (int x = 0; x < m_width; ++x) {
                const int from = std::max(0, x - spread);
                const int to = std::min(m_width, x + spread + 1);
                // The span is cut off at the picture's sides, and the divisor shrinks with it, so
                // columns near the sides are not pulled towards 0.
                layer.light[level][x] = (sums[to] - sums[from]) / static_cast<float>(to - from);
            }
        }
        // Dropping the extra entry at both ends makes crest[x] mean column x, as in the other
        // vectors. It has to wait until the slope loop, which uses the shifted index, is done.
        layer.crest.erase(layer.crest.begin());
        layer.crest.pop_back();

        m_layers.push_back(std::move(layer));
    }

    // The null ridge is what marks a layer as water for Paint and PaintWater. Its light stays
    // empty, so RidgeColour and LightAt must not be called with it. The waterline is level, hence
    // one crest for all columns and an edge scale of 1.
    void AddWaterLayer() {
        Layer layer;
        layer.floorRow = static_cast<float>(m_height);
        layer.crest.assign(m_width, Px(m_scene.water.v));
        layer.edgeScale.assign(m_width, 1.0f);
        m_layers.push_back(std::move(layer));
    }

    // Each layer shows the rows from its crest down to its floor, less the rows some nearer
    // layer covers completely; the sky shows what no layer covers.
    void BuildLayers() {
        for (std::size_t r = 0; r < m_scene.ridges.size(); ++r) {
            // The water goes in just before the ridge with this index, so ridges with lower
            // numbers lie behind it. The test after the loop handles water in front of all ridges,
            // an index the loop does not reach. A water.v of 1 or more means no water.
            if (r == m_scene.ridgesBehindWater && m_scene.water.v < 1.0f) {
                AddWaterLayer();
            }
            AddRidgeLayer(r);
        }
        if (m_scene.water.v < 1.0f && m_scene.ridgesBehindWater == m_scene.ridges.size()) {
            AddWaterLayer();
        }
        // Per column, the row from which some layer already handled hides everything. Walking from
        // the nearest layer to the farthest only lowers it, and a layer takes its endRow before
        // its own crest is counted, so it does not hide itself.
        std::vector<int> coveredFrom(m_width, m_height);
        for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer) {
            layer->firstRow.resize(m_width);
            layer->endRow.resize(m_width);
            const bool reachesBottom = layer->floorRow >= static_cast<float>(m_height);
            for (int x = 0; x < m_width; ++x) {
                // Half the height of the soft edge in rows: 0.5 on level ground and more on a
                // steep crest, where a one-pixel edge spans several rows.
                const float halfEdge = 0.5f / layer->edgeScale[x];
                const float crest = layer->crest[x];
                layer->firstRow[x] =
                    std::clamp(static_cast<int>(std::floor(crest - halfEdge - 0.5f)), 0, m_height);
                layer->endRow[x] =
                    std::min(coveredFrom[x], static_cast<int>(std::ceil(std::min(
                                                 layer->floorRow, static_cast<float>(m_height)))));
                // A layer with a higher floor leaves the rows under it open, so it must not hide
                // the layers behind.
                if (reachesBottom) {
                    // First row whose pixel centre is fully covered. On level ground with the
                    // crest at 100.3, firstRow is 99, row 100 is covered by 0.7 and opaque is 101.
                    const int opaque = std::clamp(
                        static_cast<int>(std::ceil(crest + halfEdge - 0.5f)), 0, m_height);
                    coveredFrom[x] = std::min(coveredFrom[x], opaque);
                }
            }
            layer->top = *std::min_element(layer->firstRow.begin(), layer->firstRow.end());
            layer->bottom = *std::max_element(layer->endRow.begin(), layer->endRow.end());
        }
        // Read before the move below empties coveredFrom. From m_skyEnd down some layer paints
        // each column at full cover, which is why the band buffer is not cleared between bands.
        // PaintSky and PaintStars rely on the same limit.
        m_skyBottom = *std::max_element(coveredFrom.begin(), coveredFrom.end());
        m_skyEnd = std::move(coveredFrom);
    }

    // ---- sky, sun, stars ----------------------------------------------------------------------

    void PaintSky() {
        const Sun& sun = m_scene.sun;
        const float sunX = PxU(sun.u);
        const float sunY = Px(sun.v);
        const float radius = Px(sun.radius);
        // A second disc of the same radius, pushed along crescentAngle, cuts the crescent out: a
        // crescent of 0.5 shifts it by 0.8 radii, and a larger value leaves more of the disc lit.
        const float shadowX = sunX + std::cos(sun.crescentAngle) * sun.crescent * radius * 1.6f;
        const float shadowY = sunY + std::sin(sun.crescentAngle) * sun.crescent * radius * 1.6f;
        // Compared with the squared distance, so that only pixels near the disc pay for a square
        // root. The extra pixel makes room for the soft edge.
        const float reach = (radius + 1.0f) * (radius + 1.0f);
        for (int y = m_bandTop; y < BandTo(m_skyBottom); ++y) {
            LoadFieldRow(static_cast<float>(y) + 0.5f);
            const float py = static_cast<float>(y) + 0.5f;
            for (int x = 0; x < m_width; ++x) {
                if (y >= m_skyEnd[x]) {
                    continue;
                }
                Rgb c = FieldAt(x);
                const float px = static_cast<float>(x) + 0.5f;
                const float d2 = (px - sunX) * (px - sunX) + (py - sunY) * (py - sunY);
                if (d2 < reach) {
                    const float d = std::sqrt(d2);
                    float cover = Clamp01(radius - d + 0.5f);
                    // A crescent of 0 must skip this, as the shadow would then lie exactly on the
                    // disc. Where the shadow falls, 8 percent of the disc still shows as the faint
                    // dark side.
                    if (sun.crescent > 0.0f) {
                        const float shadow = std::hypot(px - shadowX, py - shadowY);
                        cover *= 0.92f * (1.0f - Clamp01(radius - shadow + 0.5f)) + 0.08f;
                    }
                    const float limb = d / std::max(radius, 1.0f);
                    c = Mix(c, Mix(m_sunDisc, m_scene.glow, 0.15f * limb * limb), cover);
                }
                At(x, y) = c;
            }
        }
    }

    void PaintStars() {
        const Sun& moon = m_scene.sun;
        for (const Star& star : m_scene.stars) {
            const float cx = PxU(star.u);
            const float cy = Px(star.v);
            if (std::hypot((star.u - moon.u) * m_aspect, star.v - moon.v) <
                moon.glowRadius * 1.5f) {
                continue; // lost in the moonlight
            }
            // At least 0.6 pixels, so that stars do not vanish in small pictures.
            const float r = std::max(0.6f, Px(star.size));
            const float spike = star.twinkle ? r * 7.0f : 0.0f;
            // Wide enough for the light to end without a visible box: at 4 radii the halo is down
            // to about 0.016, and at 7 radii a spike is down to about 0.015.
            const int reach = static_cast<int>(std::ceil(std::max(r * 4.0f, spike))) + 1;
            for (int y = BandFrom(static_cast<int>(cy) - reach);
                 y < BandTo(static_cast<int>(cy) + reach + 1); ++y) {
                for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
                    // The column is tested first because m_skyEnd is read with it; stars near a
                    // side reach beyond the picture.
                    if (x < 0 || x >= m_width || y >= m_skyEnd[x]) {
                        continue;
                    }
                    const float dx = static_cast<float>(x) + 0.5f - cx;
                    const float dy = static_cast<float>(y) + 0.5f - cy;
                    const float d = std::sqrt(dx * dx + dy * dy);
                    float light = Clamp01(r - d + 0.5f) + 0.35f * std::exp(-d / (r * 1.3f));
                    if (star.twinkle) {
                        // Two crossed streaks, each less than a pixel thick to either side of its
                        // axis, fade out along their length.
                        light += 0.5f * std::exp(-std::abs(dx) / (r * 2.0f)) *
                                     Clamp01(1.0f - std::abs(dy) / 0.8f) +
                                 0.5f * std::exp(-std::abs(dy) / (r * 2.0f)) *
                                     Clamp01(1.0f - std::abs(dx) / 0.8f);
                    }
                    At(x, y) =
                        Screen(At(x, y), m_scene.starColour, star.brightness * Clamp01(light));
                }
            }
        }
    }

    // ---- land and water -----------------------------------------------------------------------

    Rgb RidgeColour(const Layer& layer, int x, float row) const {
        const Ridge& ridge = *layer.ridge;
        // In picture heights, like the other measures of a ridge. It is slightly negative in the
        // row that straddles the crest.
        const float depth = (row - layer.crest[x]) / static_cast<float>(m_height);
        const float t = Clamp01(depth / ridge.gradientDepth);
        const float lit = LightAt(layer, x, depth);
        // lit runs from -1 to 1, so a shading of 0.2 scales the colour by 0.8 to 1.2 at the crest.
        // The factor (1 - t) lets this fade out at gradientDepth.
        Rgb c = Mix(ridge.top, ridge.bottom, t) * (1.0f + ridge.shading * lit * (1.0f - t));
        if (ridge.snowLine > 0.0f) {
            // A ragged snow line, lit like the slope under it.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(m_width);
            // Two waves of different lengths make the line look irregular; together they move it
            // by at most 0.019 heights either way. The ramp below is two rows wide.
            const float line =
                ridge.snowLine + 0.012f * std::sin(37.0f * u) + 0.007f * std::sin(91.0f * u + 1.0f);
            const float snow = Clamp01((line * static_cast<float>(m_height) - row) * 0.5f + 0.5f);
            c = Mix(c, ridge.snowColour * (0.93f + 0.1f * lit), snow);
        }
        if (depth < ridge.rimWidth) {
            // The max holds k at 1 above the crest, where depth is negative and the rim would
            // otherwise grow too bright.
            const float k = 1.0f - std::max(depth, 0.0f) / ridge.rimWidth;
            // A sunlit rim follows the light on the slope but keeps a fifth of its strength on the
            // side turned away.
            const float sunlit = ridge.sunlitRim ? std::max(lit, 0.2f) : 1.0f;
            c = Screen(c, ridge.rimColour, ridge.rim * k * k * sunlit);
        }
        return c;
    }

    // Finds the two averages whose depths enclose this one and blends them. A depth of 0.03 lies
    // between 0.015 and 0.05, so level is 2 and t about 0.43. The clamp gives pure level 0 above
    // the crest and pure level 3 beyond 0.15.
    static float LightAt(const Layer& layer, int x, float depth) {
        std::size_t level = 1;
        while (level + 1 < k_lightDepths.size() && depth > k_lightDepths[level]) {
            ++level;
        }
        const float t = Clamp01((depth - k_lightDepths[level - 1]) * k_lightDepthSpans[level - 1]);
        return layer.light[level - 1][x] + (layer.light[level][x] - layer.light[level - 1][x]) * t;
    }

    // 0.5 where the centre of the pixel lies on the crest. edgeScale keeps the ramp about one
    // pixel wide across the edge on steep slopes as well; BuildLayers derives firstRow and the
    // opaque row from this same ramp.
    float Coverage(const Layer& layer, int x, float row) const {
        return Clamp01((row - layer.crest[x]) * layer.edgeScale[x] + 0.5f);
    }

    void PaintRidge(const Layer& layer) {
        for (int y = BandFrom(layer.top); y < BandTo(layer.bottom); ++y) {
            const float row = static_cast<float>(y) + 0.5f;
            for (int x = 0; x < m_width; ++x) {
                if (y < layer.firstRow[x] || y >= layer.endRow[x]) {
                    continue;
                }
                float cover = Coverage(layer, x, row);
                // Softens the floor as well: with floorRow at 80.25, row 80 keeps a quarter of its
                // cover.
                if (row > layer.floorRow - 0.5f) {
                    cover *= Clamp01(layer.floorRow - static_cast<float>(y));
                }
                if (cover > 0.0f) {
                    Rgb& pixel = At(x, y);
                    pixel = Mix(pixel, RidgeColour(layer, x, row), cover);
                }
            }
        }
    }

    void PaintWater(const Layer& layer) {
        const Water& water = m_scene.water;
        const float line = layer.crest[0];
        const float span = std::max(1.0f, static_cast<float>(m_height) - line);
        const Sun& sun = m_scene.sun;
        const float sunX = PxU(sun.u);
        const bool sunOverWater = Px(sun.v) < line;
        const float sunRadius = Px(sun.radius);
        std::vector<const Layer*> mirrored;
        for (const Layer& other : m_layers) {
            if (other.ridge != nullptr && other.ridge->reflected) {
                // Collected in layer order, so a nearer reflected ridge is mixed over a farther
                // one, as on land.
                mirrored.push_back(&other);
            }
        }
        for (int y = BandFrom(layer.top); y < BandTo(layer.bottom); ++y) {
            const float row = static_cast<float>(y) + 0.5f;
            const float depth = Clamp01((row - line) / span);
            // Lines of ripples crowd together towards the horizon, as they do in perspective.
            const float z = 1.0f / (depth + 0.03f);
            // z falls from about 33 at the waterline to just under 1 at the bottom, so the sines
            // change fast far away and slowly close by. The weights add up to 1, which keeps
            // streak within -1 .. 1 and the change of shade within water.ripple.
            const float streak = std::sin(z * 7.1f) * 0.6f + std::sin(z * 2.3f + 1.7f) * 0.4f;
            const float shade = 1.0f + water.ripple * streak;
            // Moves the whole mirrored row sideways, by up to 1 pixel at the waterline and 5 at
            // the bottom for a height of 1080, and in proportion for other heights.
            const int shift = static_cast<int>(
                std::lround(std::sin(z * 5.3f) * (1.0f + 4.0f * depth) * m_height / 1080.0f));
            // Reflects the row about the waterline: with line at 600, row 610.5 shows what stands
            // at 589.5.
            const float mirrorRow = 2.0f * line - row;
            LoadFieldRow(mirrorRow);
            const float shoreGlow = std::exp(-(row - line) / std::max(1.5f, m_height / 400.0f));
            const float glitterWidth = sunRadius * (0.7f + 5.0f * depth) / std::max(m_aspect, 1.0f);
            const float cellWidth = 2.0f + 7.0f * depth * m_height / 1080.0f;
            for (int x = 0; x < m_width; ++x) {
                if (y >= layer.endRow[x]) {
                    continue;
                }
                const int sx = std::clamp(x + shift, 0, m_width - 1);
                // The water's own colour takes 28 percent at the waterline and 73 percent at the
                // bottom, so the reflected sky gives way to it towards the viewer.
                Rgb c = Mix(FieldAt(sx), water.colour, 0.28f + 0.45f * depth) * shade;
                for (const Layer* ridge : mirrored) {
                    const float cover = Coverage(*ridge, sx, mirrorRow);
                    if (cover > 0.0f) {
                        const Rgb reflection =
                            Mix(RidgeColour(*ridge, sx, mirrorRow), water.colour, 0.3f) * 0.93f;
                        c = Mix(c, reflection, 0.9f * cover);
                    }
                }
                c = Screen(c, m_scene.glow, 0.45f * shoreGlow);
                if (sunOverWater) {
                    const float across =
                        std::abs(static_cast<float>(x) + 0.5f - sunX) / glitterWidth;
                    if (across < 1.0f) {
                        // All pixels of a cell share one hash, so sparkles are dashes one row
                        // tall. At a height of 1080 they grow from 2 pixels wide at the waterline
                        // to about 9 at the bottom.
                        const auto cellX =
                            static_cast<uint32_t>((static_cast<float>(x) + 4096.0f) / cellWidth);
                        // Only hashes above 0.72 light up at all, which is roughly 28 percent of
                        // the cells.
                        const float sparkle =
                            Smoothstep(0.72f, 0.95f, HashUnit(cellX, static_cast<uint32_t>(y)));
                        c = Screen(c, m_scene.sunColour,
                                   water.glitter * sparkle * (1.0f - across * across));
                    }
                }
                Rgb& pixel = At(x, y);
                // The same ramp as Coverage with an edge scale of 1, so the opaque row from
                // BuildLayers holds for the water too.
                pixel = Mix(pixel, c, Clamp01(row + 0.5f - line));
            }
        }
    }

    // A river or path: its centre swings from side to side as it comes nearer, and it widens
    // as the ground does in perspective.
    void PaintStrips(const Layer& layer) {
        for (const GroundStrip& strip : m_scene.strips) {
            // Paint calls this right after PaintRidge, so a strip lies on its own ridge and under
            // that ridge's trees and all nearer layers.
            if (strip.ridge != layer.ridgeIndex) {
                continue;
            }
            const float farRow = Px(strip.farV);
            for (int y = BandFrom(static_cast<int>(farRow)); y < BandTo(m_height); ++y) {
                const float row = static_cast<float>(y) + 0.5f;
                // 0 at the far end and 1 at the bottom of the picture; it drives both the swing of
                // the centre and the width.
                const float t = Clamp01((row - farRow) / (static_cast<float>(m_height) - farRow));
                const float centre = PxU(strip.CentreAt(t));
                const float half = std::max(0.6f, Px(strip.HalfWidthAt(t)));
                const float rim = std::max(0.8f, 0.12f * half);
                // Blends in the first row, so that a far end between two rows does not show as a
                // hard step.
                const float start = Clamp01(row - farRow);
                for (int x = std::max(0, static_cast<int>(centre - half - rim) - 1);
                     x < std::min(m_width, static_cast<int>(centre + half + rim) + 2); ++x) {
                    if (y < layer.firstRow[x] || y >= layer.endRow[x]) {
                        continue;
                    }
                    const float across = std::abs(static_cast<float>(x) + 0.5f - centre);
                    // The coverage of the ridge is a factor, so a strip that starts near the crest
                    // does not spill into the sky.
                    const float cover =
                        Clamp01(half + rim - across + 0.5f) * start * Coverage(layer, x, row);
                    if (cover <= 0.0f) {
                        continue;
                    }
                    // The edge colour sits at the outer border and turns into the strip's own
                    // colour over 0.45 half widths inwards.
                    Rgb c = Mix(strip.edge, strip.colour,
                                Smoothstep(0.0f, 0.45f, 1.0f - (across - rim) / half));
                    if (strip.water) {
                        c = Screen(c, m_scene.glow, 0.3f * (1.0f - t));
                    }
                    Rgb& pixel = At(x, y);
                    pixel = Mix(pixel, c, cover);
                }
            }
        }
    }

    // ---- shapes -------------------------------------------------------------------------------

    struct ShapeBox {
        // In pixels, unlike the Box from BoundsOf, which holds fractions of the picture.
        float minX, minY, maxX, maxY;
    };

    // The pixels a shape's paint can reach, with a pixel to spare for its soft edge.
    ShapeBox BoxOf(const Shape& shape) const {
        const Box box = BoundsOf(shape, m_aspect);
        return {PxU(box.u0) - 1.0f, Px(box.v0) - 1.0f, PxU(box.u1) + 1.0f, Px(box.v1) + 1.0f};
    }

    // How far a pixel lies outside the shape's edge (negative inside), in pixels.
    float OutsideDistance(const Shape& shape, float px, float py) const {
        const float cx = PxU(shape.u);
        const float cy = Px(shape.v);
        switch (shape.kind) {
        case ShapeKind::Ellipse: {
            // Turns the pixel into the ellipse's own axes, so that the rest can treat it as
            // upright.
            const float lx = (px - cx) * std::cos(shape.angle) + (py - cy) * std::sin(shape.angle);
            const float ly = -(px - cx) * std::sin(shape.angle) + (py - cy) * std::cos(shape.angle);
            const float a = std::max(Px(shape.a), 0.5f);
            const float b = std::max(Px(shape.b), 0.5f);
            const float x = lx / a;
            const float y = ly / b;
            const float f = std::sqrt(x * x + y * y);
            const float gradient = std::sqrt(x * x / (a * a) + y * y / (b * b));
            // An approximation of the distance: f - 1 divided by how fast f grows there, which is
            // close near the edge, where it matters. For a circle of radius r it is exact: f is d
            // / r, gradient is d / r^2, and the result is d - r. At the centre the gradient is 0,
            // and the shorter half axis stands in.
            float d = gradient > 0.0f ? (f - 1.0f) * f / gradient : -std::min(a, b);
            if (shape.ring > 0.0f) {
                const float half = std::max(0.5f, Px(shape.ring) / 2.0f);
                // Turns the distance to the outline into the distance to a band lying just inside
                // it, so a ring keeps its outer size whatever its thickness.
                d = std::abs(d + half) - half;
            }
            return d;
        }
        case ShapeKind::Lens: {
            const float length = Px(shape.a);
            const float width = std::max(Px(shape.b), 0.5f);
            // Radius of the two circles that pass through both tips. Length 4 and width 2 give
            // 2.5, with the centres 1.5 to either side of the axis.
            const float radius = (length * length / 4.0f + width * width / 4.0f) / width;
            const float lx = (px - cx) * std::cos(shape.angle) + (py - cy) * std::sin(shape.angle);
            const float ly = -(px - cx) * std::sin(shape.angle) + (py - cy) * std::cos(shape.angle);
            // The absolute value folds both halves onto one, so each half is measured from the
            // circle centred on the opposite side.
            return std::hypot(lx, std::abs(ly) + radius - width / 2.0f) - radius;
        }
        case ShapeKind::Polygon: {
            const auto& points = shape.points;
            float area = 0.0f;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const auto& [u0, v0] = points[i];
                const auto& [u1, v1] = points[(i + 1) % points.size()];
                area += PxU(u0) * Px(v1) - PxU(u1) * Px(v0);
            }
            // The sign of the area tells which way round the points run, so that they may be
            // listed in either direction.
            const float turn = area >= 0.0f ? 1.0f : -1.0f;
            // Ends as the smallest signed distance to the lines through the edges, positive only
            // inside all of them. This describes convex outlines; a notch would be cut along its
            // extended edges.
            float inside = 1e9f;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const float ax = PxU(points[i][0]), ay = Px(points[i][1]);
                const float bx = PxU(points[(i + 1) % points.size()][0]);
                const float by = Px(points[(i + 1) % points.size()][1]);
                const float length = std::max(std::hypot(bx - ax, by - ay), 1e-4f);
                inside = std::min(inside,
                                  turn * ((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / length);
            }
            return -inside;
        }
        case ShapeKind::Segment: {
            const float half = std::max(0.5f, Px(shape.b) / 2.0f);
            return SegmentDistance(px, py, PxU(shape.points[0][0]), Px(shape.points[0][1]),
                                   PxU(shape.points[1][0]), Px(shape.points[1][1])) -
                   half;
        }
        case ShapeKind::Arch: {
            // Inside here means inside the opening; the wall is what lies outside it.
            const float half = Px(shape.a);
            const float spring = Px(shape.v);
            // Straight sides below the springing line and a half circle above it. Both formulas
            // give the same value on the line itself, so the sides run into the curve without a
            // step.
            return py >= spring ? std::abs(px - cx) - half
                                : std::hypot(px - cx, py - spring) - half;
        }
        // These kinds have no edge to measure; PaintShapes deals with them before it gets here.
        case ShapeKind::Glow:
        case ShapeKind::Cutout:
            break;
        }
        return 0.0f;
    }

    // A silhouette in its box, mirrored when it faces left, shaded from its colour at the top to
    // its lower colour at the foot.
    void PaintCutout(const Shape& shape) {
        const Box box = BoundsOf(shape, m_aspect);
        const float left = PxU(box.u0), top = Px(box.v0);
        // Boxes thinner than a pixel count as one pixel, which keeps the divisions below finite.
        const float width = std::max(PxU(box.u1) - left, 1.0f);
        const float height = std::max(Px(box.v1) - top, 1.0f);
        PaintShape(left, top, left + width, top + height, [&](float px, float py, Rgb& pixel) {
            float x = (px - left) / width;
            const float y = (py - top) / height;
            if (shape.angle < 0.0f) {
                x = 1.0f - x;
            }
            // A shape of this kind must carry its cutout, since it is read here for each pixel.
            // Past this point x and y are fractions of the box, with x already mirrored.
            const float cover = shape.cutout->CoverageAt(x, y) * shape.alpha;
            if (cover > 0.0f) {
                pixel = Mix(pixel, Mix(shape.colour, shape.lower, Clamp01(y)), cover);
            }
        });
    }

    void PaintShapes(const std::vector<Shape>& shapes) {
        // Painted in list order, so a later shape covers an earlier one.
        for (const Shape& shape : shapes) {
            if (shape.kind == ShapeKind::Cutout) {
                PaintCutout(shape);
                continue;
            }
            const ShapeBox box = BoxOf(shape);
            if (shape.kind == ShapeKind::Glow) {
                const float cx = PxU(shape.u);
                const float cy = Px(shape.v);
                const float reach = std::max(Px(shape.a), 1.0f);
                PaintShape(
                    box.minX, box.minY, box.maxX, box.maxY, [&](float px, float py, Rgb& pixel) {
                        const float d = std::hypot(px - cx, py - cy);
                        // Down to about 37 percent at reach; the light has no edge of its own and
                        // ends where the box does.
                        pixel = Screen(pixel, shape.colour, shape.alpha * std::exp(-d / reach));
                    });
                continue;
            }
            const float span = std::max(box.maxY - box.minY, 1.0f);
            const float reveal = std::max(1.0f, Px(0.035f));
            PaintShape(box.minX, box.minY, box.maxX, box.maxY, [&](float px, float py, Rgb& pixel) {
                const float outside = OutsideDistance(shape, px, py);
                if (shape.kind == ShapeKind::Arch) {
                    // The signs are the reverse of the other kinds: paint goes where the pixel
                    // lies outside the opening.
                    const float wall = Clamp01(outside + 0.5f);
                    if (wall > 0.0f) {
                        // At the opening the wall takes 85 percent of the lower colour, fading to
                        // its plain colour 0.035 heights into the wall, which gives the edge some
                        // thickness.
                        const Rgb c = Mix(shape.colour, shape.lower,
                                          0.85f * Clamp01(1.0f - outside / reveal));
                        pixel = Mix(pixel, c, wall * shape.alpha);
                    }
                    return;
                }
                // Distance 0 gives half cover, and the ramp runs half a pixel to each side; BoxOf
                // leaves room for it.
                const float cover = Clamp01(0.5f - outside);
                if (cover > 0.0f) {
                    const Rgb c = Mix(shape.colour, shape.lower, Clamp01((py - box.minY) / span));
                    pixel = Mix(pixel, c, cover * shape.alpha);
                }
            });
        }
    }

    // ---- trees --------------------------------------------------------------------------------

    static float ConiferCover(float dx, float t, float h) {
        // dx is in pixels from the trunk, h is the height in pixels, and t runs from 0 at the foot
        // to 1 at the top. The trunk goes on to 0.16, a little into the canopy that starts at
        // 0.12, so no gap shows.
        const float trunk = Clamp01(0.04f * h - std::abs(dx) + 0.5f) * (t < 0.16f ? 1.0f : 0.0f);
        if (t < 0.12f || t > 1.0f) {
            return trunk;
        }
        const float tier = (t - 0.12f) / 0.88f * 3.0f;
        // t = 1 gives a tier of exactly 3, which the min puts back into the top tier.
        const int k = std::min(2, static_cast<int>(tier));
        const float f = tier - static_cast<float>(k);
        // Each tier tapers upwards. Halfway up the tree's canopy, at t = 0.56, tier is 1.5, so k
        // is 1, f is 0.5 and the half width about 0.147 h. The lower tiers keep 28 percent of
        // their width at the top and only the last one ends in a point.
        const float halfWidth =
            h * (0.3f - 0.07f * static_cast<float>(k)) * (1.0f - f * (k == 2 ? 1.0f : 0.72f));
        const float canopy =
            Clamp01(halfWidth - std::abs(dx) + 0.5f) * Clamp01((t - 0.12f) * h + 0.5f);
        return std::max(trunk, canopy);
    }

    static float RoundCover(float dx, float t, float h) {
        const float trunk = Clamp01(0.035f * h - std::abs(dx) + 0.5f) * (t < 0.5f ? 1.0f : 0.0f);
        const float dy = t * h;
        struct Puff {
            float x, y, r;
        };
        // Centres and radii in tree heights. The widest puff reaches 0.39 h from the trunk, and
        // PaintTrees visits only about 0.4 h to each side, so a broader crown needs a larger
        // halfWidth there.
        constexpr Puff puffs[] = {
            {0.0f, 0.64f, 0.3f}, {-0.17f, 0.5f, 0.21f}, {0.17f, 0.52f, 0.22f}};
        float canopy = 0.0f;
        for (const Puff& puff : puffs) {
            const float d = std::hypot(dx - puff.x * h, dy - puff.y * h);
            canopy = std::max(canopy, Clamp01(puff.r * h - d + 0.5f));
        }
        return std::max(trunk * 0.999f, canopy);
    }

    void PaintTrees(const Layer& layer) {
        const float sunX = PxU(m_scene.sun.u);
        for (const Tree& tree : m_scene.trees[layer.ridgeIndex]) {
            const float h = Px(tree.height);
            const float cx = PxU(tree.u);
            // A tree may stand partly beyond a side; the clamp only chooses the column whose crest
            // its foot follows.
            const int column = std::clamp(static_cast<int>(cx), 0, m_width - 1);
            // The foot sinks a fifth of the height below the crest, so that on a slope the trunk
            // does not hang in the air on its lower side.
            const float baseY = layer.crest[column] + 0.2f * h;
            const float halfWidth = 0.4f * h;
            const float towardsSun = cx < sunX ? 1.0f : -1.0f;
            for (int y = BandFrom(static_cast<int>(baseY - h) - 1);
                 y < BandTo(static_cast<int>(baseY) + 2); ++y) {
                const float t = (baseY - (static_cast<float>(y) + 0.5f)) / h;
                for (int x = std::max(0, static_cast<int>(cx - halfWidth) - 1);
                     x < std::min(m_width, static_cast<int>(cx + halfWidth) + 2); ++x) {
                    const float dx = static_cast<float>(x) + 0.5f - cx;
                    const float cover = tree.kind == Flora::Conifers ? ConiferCover(dx, t, h)
                                                                     : RoundCover(dx, t, h);
                    if (cover <= 0.0f) {
                        continue;
                    }
                    // Rises from the side away from the sun to the side facing it, with a little
                    // more light higher up. Squaring it below keeps the highlight near the bright
                    // side.
                    const float lit =
                        Clamp01(0.5f + 0.5f * towardsSun * dx / halfWidth + 0.3f * (t - 0.5f));
                    Rgb& pixel = At(x, y);
                    pixel = Mix(pixel, Mix(tree.colour, tree.highlight, lit * lit), cover);
                }
            }
        }
    }

    // ---- foreground ---------------------------------------------------------------------------

    template <class Cover>
    void PaintShape(float minX, float minY, float maxX, float maxY, Cover&& cover) {
        // Calls back with the centre of each pixel of the box that lies in both the band and the
        // picture. A shape across several bands is visited once per band, so the callback may
        // depend only on the position and must not count calls.
        for (int y = BandFrom(static_cast<int>(std::floor(minY)));
             y < BandTo(static_cast<int>(maxY) + 1); ++y) {
            for (int x = std::max(0, static_cast<int>(minX));
                 x < std::min(m_width, static_cast<int>(maxX) + 1); ++x) {
                cover(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, At(x, y));
            }
        }
    }

    void PaintBirds() {
        for (const Bird& bird : m_scene.birds) {
            const float s = Px(bird.span);
            const float cx = PxU(bird.u);
            const float cy = Px(bird.v);
            // At least 1.1 pixels, so that distant birds remain visible as lines.
            const float thickness = std::max(1.1f, 0.06f * s);
            PaintShape(cx - s, cy - s, cx + s, cy + s, [&](float px, float py, Rgb& pixel) {
                const float side = px < cx ? -1.0f : 1.0f;
                // Each wing bends once: up from the body to the wrist, then out to the tip.
                const float wristX = cx + side * 0.22f * s;
                // Rows count downwards, so subtracting raises the point; a positive lift likewise
                // puts the tip above the body.
                const float wristY = cy - 0.14f * s;
                const float tipX = cx + side * 0.5f * s;
                const float tipY = cy - bird.lift * 0.3f * s;
                const float d = std::min(SegmentDistance(px, py, cx, cy, wristX, wristY),
                                         SegmentDistance(px, py, wristX, wristY, tipX, tipY));
                // The wing thins from full thickness at the body to half at the tip.
                const float taper = 1.0f - 0.5f * Clamp01(std::abs(px - cx) / (0.5f * s));
                const float cover = Clamp01(0.5f * thickness * taper - d + 0.5f);
                pixel = Mix(pixel, m_scene.birdColour, 0.8f * cover);
            });
        }
    }

    void PaintStems() {
        for (const StemSegment& stem : m_scene.stems) {
            const float ax = PxU(stem.u0), ay = Px(stem.v0), bx = PxU(stem.u1), by = Px(stem.v1);
            // Never thinner than 0.7 pixels to each side, so that fine stems do not break up into
            // dots.
            const float half = std::max(0.7f, 0.5f * Px(stem.thickness));
            PaintShape(std::min(ax, bx) - half - 1, std::min(ay, by) - half - 1,
                       std::max(ax, bx) + half + 1, std::max(ay, by) + half + 1,
                       [&](float px, float py, Rgb& pixel) {
                           const float cover =
                               Clamp01(half - SegmentDistance(px, py, ax, ay, bx, by) + 0.5f);
                           pixel = Mix(pixel, m_scene.stemColour, cover);
                       });
        }
    }

    // A leaf is the lens where two circles overlap, with a lighter tip and a fold down its middle.
    void PaintLeaves() {
        for (const Leaf& leaf : m_scene.leaves) {
            const float cx = PxU(leaf.u);
            const float cy = Px(leaf.v);
            const float length = Px(leaf.length);
            const float width = Px(leaf.width);
            // The same lens as in OutsideDistance, but radius, offset, sine and cosine are worked
            // out once per leaf instead of once per pixel.
            const float radius = (length * length / 4.0f + width * width / 4.0f) / width;
            const float offset = radius - width / 2.0f;
            const float cosA = std::cos(leaf.angle);
            const float sinA = std::sin(leaf.angle);
            // Half the length covers the leaf at every angle, provided that it is no wider than
            // long; one pixel is added for the soft edge.
            const float reach = length / 2.0f + 1.0f;
            const float rib = std::max(0.5f, 0.035f * width);
            PaintShape(cx - reach, cy - reach, cx + reach, cy + reach,
                       [&](float px, float py, Rgb& pixel) {
                           const float lx = (px - cx) * cosA + (py - cy) * sinA;
                           const float ly = -(px - cx) * sinA + (py - cy) * cosA;
                           const float d = std::hypot(lx, std::abs(ly) + offset) - radius;
                           const float cover = Clamp01(0.5f - d);
                           if (cover <= 0.0f) {
                               return;
                           }
                           // lx runs from minus to plus half the length, so this is 0 at one end
                           // and 1 at the tip.
                           Rgb c = Mix(leaf.colour, leaf.tip, Clamp01(lx / length + 0.5f));
                           c = c * (ly > 0.0f ? 0.9f : 1.0f);
                           // The fold stops at 0.42 of the length from the middle, short of the
                           // tips at 0.5.
                           if (std::abs(ly) < rib && std::abs(lx) < 0.42f * length) {
                               c = Mix(c, leaf.tip, 0.45f);
                           }
                           pixel = Mix(pixel, c, cover);
                       });
        }
    }

    // ---- finish -------------------------------------------------------------------------------

    void BuildFinish() {
        // The vignette darkens by the squared distance from the centre, which splits into a
        // column part and a row part.
        m_columnShade.resize(m_width);
        for (int x = 0; x < m_width; ++x) {
            const float u =
                ((static_cast<float>(x) + 0.5f) / static_cast<float>(m_width) - 0.5f) * 2.0f;
            // Already in output levels, like rowLight, so Finish needs one subtraction and one
            // product per channel. A vignette of 0.2 takes about 10 percent at the middle of a
            // side and 20 percent in the corners.
            m_columnShade[x] = 255.0f * m_scene.vignette * 0.5f * u * u;
        }
        // Grain of about one level hides banding in the long gradients; its +0.5 rounds.
        for (uint32_t i = 0; i < m_grain.size(); ++i) {
            // The range is -0.5 to 1.5. Finish cuts off the fraction, so an exact level of 100
            // comes out as 99, 100 or 101, and as 100 on average.
            m_grain[i] = HashUnit(i % k_grainSize, i / k_grainSize) * 2.0f - 0.5f;
        }
    }

    void Finish(Picture& picture) const {
        uint8_t* out = picture.rgb.data() + static_cast<std::size_t>(m_bandTop) * m_width * 3;
        const auto level = [](float value) {
            // Clamped before the cast, because converting a float outside the range of the byte is
            // undefined.
            return static_cast<uint8_t>(std::min(std::max(value, 0.0f), 255.0f));
        };
        for (int y = m_bandTop; y < m_bandEnd; ++y) {
            const float v =
                ((static_cast<float>(y) + 0.5f) / static_cast<float>(m_height) - 0.5f) * 2.0f;
            const float rowLight = 255.0f * (1.0f - m_scene.vignette * 0.5f * v * v);
            const Rgb* row = &m_frame[static_cast<std::size_t>(y - m_bandTop) * m_width];
            // Chosen by the row in the picture, not in the band, so the grain runs on across band
            // borders.
            const float* grain = &m_grain[static_cast<std::size_t>(y % k_grainSize) * k_grainSize];
            for (int x = 0; x < m_width; ++x) {
                const float light = rowLight - m_columnShade[x];
                // One value for all three channels, so the grain changes brightness without adding
                // a tint of its own.
                const float noise = grain[x % k_grainSize];
                *out++ = level(row[x].r * light + noise);
                *out++ = level(row[x].g * light + noise);
                *out++ = level(row[x].b * light + noise);
            }
        }
    }

    const Scenery& m_scene;
    int m_width;
    int m_height;
    float m_aspect;
    std::vector<Rgb> m_frame; // the rows of the current band
    int m_bandTop = 0;
    int m_bandEnd = 0;
    std::vector<float> m_columnShade;
    std::array<float, k_grainSize * k_grainSize> m_grain{};

    int m_cell = 1;
    int m_fieldWidth = 0;
    int m_fieldHeight = 0;
    std::vector<Rgb> m_field;
    std::vector<int> m_fieldColumn;
    std::vector<float> m_fieldWeight;
    // Scratch row shared by PaintSky and PaintWater; it holds only what LoadFieldRow wrote last.
    std::vector<Rgb> m_fieldRow;

    // Back to front. BuildLayers walks it in reverse to find what is hidden.
    std::vector<Layer> m_layers;
    // Per column, the first row completely hidden by a layer; sky and stars stop there.
    std::vector<int> m_skyEnd;
    int m_skyBottom = 0;
    Rgb m_sunDisc;
};

} // namespace

Picture RenderPicture(const PictureTheme& theme, uint32_t seed, int width, int height,
                      std::span<const Motif> motifs) {
    // Checked before the aspect ratio is formed below, which would otherwise divide by a zero
    // height.
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a picture needs a positive width and height");
    }
    return PaintScenery(
        ComposeScenery(theme, seed, static_cast<float>(width) / static_cast<float>(height), motifs),
        width, height);
}

Picture PaintScenery(const Scenery& scene, int width, int height) {
    // Repeated here because this function can also be called directly with a composed scene.
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a picture needs a positive width and height");
    }
    // The Painter only refers to the scene, which is fine here because it is gone by the end of
    // this statement; the picture is returned by value.
    return Painter(scene, width, height).Paint();
}

} // namespace Quillory::ContentMedia
