// Every motif a verse can call up is shown, in every theme, and is painted where it is seen.
#include "Media/PictureMeasures.h"
#include "Media/PictureRenderer.h"
#include "Media/PictureSet.h"
#include "Media/Scenery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
    return {River,   Rain, Rainbow, Snow,  Sheep, Dove, Fish, Boat,
            Flowers, Vine, Wheat,   Bread, Lamp,  Door, Path, City};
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

TEST(PictureSetTest, PicturesOfOneSetAreToldApartEvenWhenTheirVersesShowTheSame) {
    // A night theme, the hardest to tell apart, and ten verses that all name the dove and
    // start from one seed: as they stand, ten copies of one picture.
    const PictureTheme& theme = PictureThemes()[2];
    ASSERT_TRUE(theme.night);
    const std::vector<PicturePlan> plans(10, PicturePlan{7919u, {Motif::Dove}});
    const auto smallestDifference = [&](const std::vector<PicturePlan>& set) {
        std::vector<Picture> pictures;
        for (const PicturePlan& plan : set) {
            pictures.push_back(RenderPicture(theme, plan.seed, 96, 96, plan.motifs));
        }
        double smallest = 1e9;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            for (std::size_t j = i + 1; j < pictures.size(); ++j) {
                smallest = std::min(smallest, VisibleDifference(pictures[i], pictures[j]));
            }
        }
        return smallest;
    };
    EXPECT_EQ(smallestDifference(plans), 0.0);
    std::vector<PicturePlan> apart = plans;
    SetApart(theme, apart);
    EXPECT_EQ(apart.front().seed, plans.front().seed);
    const double after = smallestDifference(apart);
    EXPECT_GE(after, k_visiblyDifferent);
    for (const PicturePlan& plan : apart) {
        EXPECT_EQ(plan.motifs, std::vector<Motif>{Motif::Dove});
    }
    std::vector<PicturePlan> again = plans;
    SetApart(theme, again);
    for (std::size_t i = 0; i < plans.size(); ++i) {
        EXPECT_EQ(again[i].seed, apart[i].seed);
    }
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

} // namespace
