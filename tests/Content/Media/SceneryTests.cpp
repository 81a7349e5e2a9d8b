// Composition of scenes: the variety a theme offers and the rules every scene keeps.
#include "Media/Scenery.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Quillory::ContentMedia;

namespace {

class SceneryOfEachTheme : public ::testing::TestWithParam<std::size_t> {
protected:
    // The test parameter is an index into the themes, not a theme; the range at the end of the
    // file keeps it within bounds.
    const PictureTheme& Theme() const { return PictureThemes()[GetParam()]; }
};

TEST_P(SceneryOfEachTheme, EveryLandscapeOfTheThemeTurnsUpAmongAFewDozenSeeds) {
    std::set<Landscape> seen;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        seen.insert(ComposeScenery(Theme(), seed, 1.0f).landscape);
    }
    // Comparing sets checks both directions: a landscape that never turned up fails, and so does
    // one the theme does not list. How often each one came up does not matter.
    EXPECT_EQ(seen, std::set<Landscape>(Theme().landscapes.begin(), Theme().landscapes.end()));
}

TEST_P(SceneryOfEachTheme, ScenesKeepTheirLayersInOrder) {
    for (uint32_t seed = 0; seed < 20; ++seed) {
        const Scenery scene = ComposeScenery(Theme(), seed, 1.0f);
        const bool watery = scene.landscape == Landscape::Lake || scene.landscape == Landscape::Sea;
        // Heights grow downwards, with 1 at the bottom edge, so a waterline below 1 means that
        // water is in view.
        EXPECT_EQ(scene.water.v < 1.0f, watery) << "seed " << seed;
        // Without a ridge the loop below would pass without having checked anything.
        ASSERT_FALSE(scene.ridges.empty()) << "seed " << seed;
        ASSERT_EQ(scene.trees.size(), scene.ridges.size());
        EXPECT_LE(scene.ridgesBehindWater, scene.ridges.size());
        for (std::size_t r = 0; r < scene.ridges.size(); ++r) {
            const Ridge& ridge = scene.ridges[r];
            // With two of four ridges behind the water, ridges 0 and 1 must end at the waterline,
            // ridge 2 is the first on the near side and has no order to keep, and ridge 3 must
            // have a larger base than ridge 2. The strict comparison also keeps r - 1 from going
            // below zero when no ridge lies behind water.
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
        EXPECT_LT(scene.sun.v, scene.horizon) << "seed " << seed;
        // Equality works both ways: a night without stars fails, and so does a day with them.
        EXPECT_EQ(!scene.stars.empty(), scene.night) << "seed " << seed;
        if (scene.night) {
            EXPECT_EQ(scene.sun.rayCount, 0) << "the moon casts no rays, seed " << seed;
        }
        if (Theme().flora == Flora::None) {
            for (const auto& trees : scene.trees) {
                EXPECT_TRUE(trees.empty()) << "seed " << seed;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, SceneryOfEachTheme,
                         ::testing::Range<std::size_t>(0, PictureThemes().size()),
                         [](const auto& info) {
                             // The theme name becomes part of the test name, so GoogleTest needs
                             // it to be unique and made of letters, digits and underscores.
                             return std::string(PictureThemes()[info.param].name);
                         });

} // namespace
