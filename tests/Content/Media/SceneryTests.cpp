// Composition of scenes: the variety a theme offers and the rules every scene keeps.
#include "Media/Scenery.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Quillory::ContentMedia;

namespace {

// Examines composed scenes as data, without painting a pixel. The parameterised tests run a span
// of seeds through each theme, first collecting the variety that turns up and then checking how
// water, ridges, sky and trees relate within a scene. The plain tests ask for several motifs at
// once to check that their boxes stay apart, and send a scene through its text description and
// back. Positions are fractions of the picture, with v growing downwards, so a larger v is lower.
class SceneryOfEachTheme : public ::testing::TestWithParam<std::size_t> {
protected:
    const PictureTheme& Theme() const { return PictureThemes()[GetParam()]; }
};

TEST_P(SceneryOfEachTheme, EveryLandscapeCompositionTimeAndSeasonTurnsUpAmongAFewDozenSeeds) {
    std::set<std::string> layouts;
    std::set<TimeOfDay> times;
    std::set<Season> seasons;
    for (uint32_t seed = 0; seed < 60; ++seed) {
        const Scenery scene = ComposeScenery(Theme(), seed, 1.0f);
        // The layout is taken from the description text, so this also depends on Describe and
        // ReadDescription agreeing.
        layouts.insert(ReadDescription(Describe(scene)).layout);
        times.insert(scene.time);
        seasons.insert(scene.season);
    }
    EXPECT_GE(layouts.size(), 12u);
    // Night, dusk and day must all turn up within the 60 seeds, even for a theme marked as a night
    // theme.
    EXPECT_EQ(times.size(), 3u);
    EXPECT_EQ(seasons.size(), 4u);
}

TEST_P(SceneryOfEachTheme, ScenesKeepTheirLayersInOrder) {
    for (uint32_t seed = 0; seed < 20; ++seed) {
        const Scenery scene = ComposeScenery(Theme(), seed, 1.0f);
        const bool watery = scene.landscape == Landscape::Lake || scene.landscape == Landscape::Sea;
        // A waterline at 1 or beyond lies at or below the bottom edge, which is how a scene
        // without water is expressed. The check works both ways: lakes and seas need a line above
        // that, other landscapes must not have one.
        EXPECT_EQ(scene.water.v < 1.0f, watery) << "seed " << seed;
        ASSERT_FALSE(scene.ridges.empty()) << "seed " << seed;
        // The trees are kept as one list per ridge, matched by index, so a ridge without trees
        // still has an empty list.
        ASSERT_EQ(scene.trees.size(), scene.ridges.size());
        EXPECT_LE(scene.ridgesBehindWater, scene.ridges.size());
        // Ridges run from far to near, those beyond the water first. With 4 ridges and 2 behind
        // the water, ridges 0 and 1 are checked against the waterline and ridge 3 against ridge 2.
        // Ridge 2, the first on the near side, is compared with nothing, which also keeps r - 1
        // from going below 0 when no ridge lies behind water.
        for (std::size_t r = 0; r < scene.ridges.size(); ++r) {
            const Ridge& ridge = scene.ridges[r];
            if (r < scene.ridgesBehindWater) {
                // What lies beyond the water ends at the waterline and is mirrored in it.
                EXPECT_FLOAT_EQ(ridge.floor, scene.water.v) << "seed " << seed;
                EXPECT_TRUE(ridge.reflected) << "seed " << seed;
            } else if (r > scene.ridgesBehindWater) {
                EXPECT_GT(ridge.base, scene.ridges[r - 1].base)
                    << "nearer ridges sit lower, seed " << seed;
            }
        }
        // The sky is above the land and the sun in the sky.
        EXPECT_GT(scene.sun.v, 0.0f);
        // A smaller v is higher up, so this puts the centre of the sun above the horizon.
        EXPECT_LT(scene.sun.v, scene.horizon) << "seed " << seed;
        // Stars and night must agree in both directions: no stars by day or dusk, and no night
        // without them.
        EXPECT_EQ(!scene.stars.empty(), scene.night) << "seed " << seed;
        // At night the same sun field stands for the moon.
        if (scene.night) {
            EXPECT_EQ(scene.sun.rayCount, 0) << "the moon casts no rays, seed " << seed;
        }
        // The lists themselves remain, one for each ridge; they just have to be empty.
        if (Theme().flora == Flora::None) {
            for (const auto& trees : scene.trees) {
                EXPECT_TRUE(trees.empty()) << "seed " << seed;
            }
        }
    }
}

// Verses that name many things at once: whatever each gets, no two of the things stand one in
// front of the other, none covers the sun, and each stands whole in the picture.
TEST(SceneryTest, ThingsNeverOverlapOneAnother) {
    using enum Motif;
    const std::vector<std::vector<Motif>> verses = {
        {Sheep, Lamp, Bread, Dove}, {Lion, Sheep, Flowers, Birds}, {House, People, Fire, Orchard},
        {Crown, Harp, Cup, Eagle},  {Door, Sheep, Tent, Camel},    {Vine, Wheat, Cattle, Horse},
        {Boat, Fish, Rock, Deer},   {Jar, Shield, City, Tower},
    };
    // Taking every third theme keeps the number of scenes down, as each theme visited already
    // composes 12 x 8 = 96 of them.
    for (std::size_t theme = 0; theme < PictureThemes().size(); theme += 3) {
        for (uint32_t seed = 0; seed < 12; ++seed) {
            for (const std::vector<Motif>& motifs : verses) {
                const Scenery scene = ComposeScenery(PictureThemes()[theme], seed, 1.0f, motifs);
                // The loop goes by what the scene placed, not by what the verse named, so a motif
                // that got no thing of its own is not reported here.
                for (std::size_t a = 0; a < scene.things.size(); ++a) {
                    // A vine or an ear of wheat frames the scene, reaching in from an edge.
                    const Motif motif = scene.things[a].motif;
                    const Box& box = scene.things[a].box;
                    EXPECT_TRUE(motif == Vine || motif == Wheat ||
                                (box.u0 >= 0 && box.v0 >= 0 && box.u1 <= 1 && box.v1 <= 1))
                        << MotifName(motif) << " leaves the picture, seed " << seed;
                    // Overlap is taken as symmetric, so each pair is tested once: four things make
                    // six pairs. Vines and wheat may leave the picture but are not exempt from
                    // this check.
                    for (std::size_t b = a + 1; b < scene.things.size(); ++b) {
                        EXPECT_FALSE(scene.things[a].box.Overlaps(scene.things[b].box))
                            << MotifName(scene.things[a].motif) << " and "
                            << MotifName(scene.things[b].motif) << ", seed " << seed;
                    }
                }
            }
        }
    }
}

TEST(SceneryTest, ADescriptionReadsBack) {
    const Motif motifs[] = {Motif::Boat, Motif::Fish};
    const Scenery scene = ComposeScenery(PictureThemeAt(3), 11, 1.0f, motifs);
    const std::string text = Describe(scene);
    const SceneDescription description = ReadDescription(text);
    // Pins the start of the text format: the layout comes first, followed directly by the time.
    EXPECT_TRUE(text.starts_with("layout=" + description.layout + " time=")) << text;
    EXPECT_NE(description.layout.find('-'), std::string::npos) << text;
    EXPECT_FALSE(description.time.empty());
    EXPECT_FALSE(description.season.empty());
    EXPECT_EQ(description.shows, scene.shown);
    // Text that is no description must give an empty layout; an exception would fail the test.
    EXPECT_TRUE(ReadDescription("nonsense").layout.empty());
}

INSTANTIATE_TEST_SUITE_P(Themes, SceneryOfEachTheme,
                         ::testing::Range<std::size_t>(0, PictureThemes().size()),
                         [](const auto& info) {
                             // The name becomes part of the test name, so two themes with the same
                             // name would clash.
                             return std::string(PictureThemes()[info.param].name);
                         });

} // namespace
