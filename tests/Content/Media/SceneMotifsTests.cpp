// Every motif a verse can call up is shown, in every theme, and is painted where it is seen; a
// shape paints nowhere outside the box it claims.
#include "Media/PictureMeasures.h"
#include "Media/PictureRenderer.h"
#include "Media/PictureSet.h"
#include "Media/Scenery.h"
#include "Media/Silhouette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

using namespace Quillory::ContentMedia;

namespace {

bool Shows(const Scenery& scene, Motif motif) {
    return std::find(scene.shown.begin(), scene.shown.end(), motif) != scene.shown.end();
}

// The scene without what its motifs added on top of the landscape.
Scenery WithoutMotifThings(Scenery scene) {
    for (auto& shapes : scene.ridgeShapes) {
        shapes.clear();
    }
    scene.waterShapes.clear();
    scene.nearShapes.clear();
    scene.frameShapes.clear();
    scene.strips.clear();
    scene.rainbow.radius = 0.0f;
    for (Ridge& ridge : scene.ridges) {
        ridge.snowLine = 0.0f;
    }
    return scene;
}

// The share of pixels that one picture changes by more than 16 levels in some channel.
double ChangedShare(const Picture& a, const Picture& b) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(a.rgb[i + c] - b.rgb[i + c]) > 16) {
                ++changed;
                break;
            }
        }
    }
    return static_cast<double>(changed) / static_cast<double>(a.rgb.size() / 3);
}

class EachMotif : public ::testing::TestWithParam<Motif> {};

TEST_P(EachMotif, IsShownInEveryThemeWhenTheVerseNamesIt) {
    const Motif motifs[] = {GetParam()};
    for (const PictureTheme& theme : PictureThemes()) {
        for (uint32_t seed = 0; seed < 3; ++seed) {
            EXPECT_TRUE(Shows(ComposeScenery(theme, seed, 1.0f, motifs), GetParam()))
                << theme.name << " seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Motifs, EachMotif, ::testing::ValuesIn(AllMotifs()),
                         [](const auto& info) { return std::string(MotifName(info.param)); });

// The motifs that add things of their own to a scene; the others (the sky, the kind of place,
// trees and birds) change the scene itself.
std::vector<Motif> AddingMotifs() {
    using enum Motif;
    return {River,  Rain,  Rainbow, Snow,  Sheep,  Dove,  Fish, Boat,   Flowers,
            Vine,   Wheat, Bread,   Lamp,  Door,   Path,  City, Rock,   Orchard,
            House,  Tent,  Tower,   Crown, Harp,   Cup,   Jar,  Shield, Fire,
            People, Lion,  Eagle,   Horse, Cattle, Camel, Deer, Fox};
}

class EachAddingMotif : public ::testing::TestWithParam<Motif> {};

TEST_P(EachAddingMotif, WhatItAddsIsPaintedWhereItIsSeen) {
    const Motif motifs[] = {GetParam()};
    for (std::size_t theme : {0u, 2u, 12u}) {
        const Scenery scene = ComposeScenery(PictureThemeAt(theme), 5, 1.0f, motifs);
        const double share = ChangedShare(PaintScenery(scene, 128, 128),
                                          PaintScenery(WithoutMotifThings(scene), 128, 128));
        EXPECT_GT(share, 0.002) << PictureThemeAt(theme).name;
    }
}

INSTANTIATE_TEST_SUITE_P(Motifs, EachAddingMotif, ::testing::ValuesIn(AddingMotifs()),
                         [](const auto& info) { return std::string(MotifName(info.param)); });

// Every shape of a scene full of things, painted alone on a plain scene: no pixel it changes lies
// outside its bounds, so things that claim boxes apart are painted apart.
TEST(ShapeBoundsTest, AShapePaintsOnlyInsideItsBounds) {
    using enum Motif;
    const Motif motifs[] = {Lion, Crown, Harp, Dove};
    const Scenery full = ComposeScenery(PictureThemeAt(5), 3, 1.0f, motifs);
    std::vector<Shape> shapes = full.frameShapes;
    shapes.insert(shapes.end(), full.nearShapes.begin(), full.nearShapes.end());
    for (const auto& ridge : full.ridgeShapes) {
        shapes.insert(shapes.end(), ridge.begin(), ridge.end());
    }
    ASSERT_GT(shapes.size(), 20u);
    Scenery plain = WithoutMotifThings(full);
    const int size = 128;
    const Picture background = PaintScenery(plain, size, size);
    for (const Shape& shape : shapes) {
        if (shape.kind == ShapeKind::Glow || shape.kind == ShapeKind::Arch) {
            continue;
        }
        plain.frameShapes = {shape};
        const Picture painted = PaintScenery(plain, size, size);
        const Box box = BoundsOf(shape, 1.0f);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const uint8_t* a = painted.Pixel(x, y);
                const uint8_t* b = background.Pixel(x, y);
                if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) {
                    continue;
                }
                const float u = (static_cast<float>(x) + 0.5f) / size;
                const float v = (static_cast<float>(y) + 0.5f) / size;
                const float margin = 1.5f / size;
                EXPECT_TRUE(u > box.u0 - margin && u < box.u1 + margin && v > box.v0 - margin &&
                            v < box.v1 + margin)
                    << "kind " << static_cast<int>(shape.kind) << " paints at " << x << "," << y;
            }
        }
    }
}

TEST(PictureSetTest, PicturesOfOneSetAreToldApartAndShowWhatTheirVersesName) {
    // A night theme, the hardest to tell apart, and twelve verses that all name the dove and
    // start from one seed: as they stand, twelve copies of one picture.
    const PictureTheme& theme = PictureThemes()[2];
    ASSERT_TRUE(theme.night);
    const std::vector<PicturePlan> plans(12, PicturePlan{7919u, {Motif::Dove}, {Motif::Dove}});
    // The pairs whose average hashes tell them apart by fewer than k_nearIdenticalBits.
    const auto alike = [&](const std::vector<PicturePlan>& set) {
        std::vector<uint64_t> hashes;
        for (const PicturePlan& plan : set) {
            hashes.push_back(AverageHash(RenderPicture(theme, plan.seed, 256, 256, plan.motifs)));
        }
        int pairs = 0;
        for (std::size_t i = 0; i < hashes.size(); ++i) {
            for (std::size_t j = i + 1; j < hashes.size(); ++j) {
                pairs += HashDistance(hashes[i], hashes[j]) < k_nearIdenticalBits;
            }
        }
        return pairs;
    };
    EXPECT_EQ(alike(plans), 66);
    std::vector<PicturePlan> apart = plans;
    SetApart(theme, apart);
    EXPECT_LE(alike(apart), 3) << "at most 5 % of the 66 pairs";
    std::set<TimeOfDay> times;
    for (const PicturePlan& plan : apart) {
        EXPECT_EQ(plan.motifs, std::vector<Motif>{Motif::Dove});
        const Scenery scene = ComposeScenery(theme, plan.seed, 1.0f, plan.motifs);
        EXPECT_TRUE(Shows(scene, Motif::Dove));
        times.insert(scene.time);
    }
    EXPECT_EQ(times.size(), 3u) << "days, dusks and nights, even in a theme of nights";
    std::vector<PicturePlan> again = plans;
    SetApart(theme, again);
    for (std::size_t i = 0; i < plans.size(); ++i) {
        EXPECT_EQ(again[i].seed, apart[i].seed);
    }
}

TEST(PictureMeasuresTest, TheAverageHashSeesTheLayoutNotTheGrain) {
    const PictureTheme& theme = PictureThemeAt(1);
    const uint64_t large = AverageHash(RenderPicture(theme, 4, 256, 256));
    EXPECT_LT(HashDistance(large, AverageHash(RenderPicture(theme, 4, 64, 64))), 4);
    const Motif night[] = {Motif::Moon};
    EXPECT_GE(HashDistance(large, AverageHash(RenderPicture(theme, 4, 64, 64, night))),
              k_nearIdenticalBits);
    // Brighter than the mean: the top half of a picture bright above and dark below.
    Picture halves{8, 8, std::vector<uint8_t>(8 * 8 * 3, 20)};
    std::fill(halves.rgb.begin(), halves.rgb.begin() + 8 * 4 * 3, 220);
    EXPECT_EQ(AverageHash(halves), 0x00000000FFFFFFFFull);
    EXPECT_EQ(HashDistance(0b1011, 0b0110), 3);
}

TEST(PictureMeasuresTest, VisibleDifferenceIgnoresGrainAndSizeButNotAnotherScene) {
    const PictureTheme& theme = PictureThemeAt(1);
    const Picture large = RenderPicture(theme, 4, 256, 256);
    EXPECT_LT(VisibleDifference(large, RenderPicture(theme, 4, 96, 96)), 3.0);
    const Motif sea[] = {Motif::Sea};
    const Motif night[] = {Motif::Moon};
    EXPECT_GT(VisibleDifference(large, RenderPicture(theme, 4, 96, 96, night)), 30.0);
    EXPECT_GT(VisibleDifference(large, RenderPicture(theme, 4, 96, 96, sea)), k_visiblyDifferent);
}

TEST(SilhouetteTest, ADrawingIsCutToWhatItCovers) {
    const Silhouette& horse =
        Silhouette::Of("animals/mammals/horses/cavallo_architetto_franc_01.svg");
    EXPECT_EQ(&Silhouette::Of("animals/mammals/horses/cavallo_architetto_franc_01.svg"), &horse)
        << "loaded once";
    EXPECT_GT(horse.Aspect(), 1.2f) << "a galloping horse is wider than tall";
    // Cut to the artwork: something stands at every edge, nothing beyond it.
    float left = 0, right = 0, top = 0, bottom = 0;
    for (int i = 0; i < 4000; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / 4000.0f;
        left = std::max(left, horse.CoverageAt(0.0005f, t));
        right = std::max(right, horse.CoverageAt(0.9995f, t));
        top = std::max(top, horse.CoverageAt(t, 0.0005f));
        bottom = std::max(bottom, horse.CoverageAt(t, 0.9995f));
    }
    EXPECT_GT(std::min({left, right, top, bottom}), 0.0f);
    EXPECT_EQ(horse.CoverageAt(-0.1f, 0.5f), 0.0f);
    EXPECT_THROW(Silhouette::Of("animals/no such drawing.svg"), std::runtime_error);
}

} // namespace
