// Procedural pictures: reproducible, varied, true to their theme and to any size.
#include "Media/PictureMeasures.h"
#include "Media/PictureRenderer.h"
#include "Media/Scenery.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Quillory::ContentMedia;

namespace {

// Checks rendering from the outside by reducing whole pictures to a few numbers and comparing
// those. One helper gives a picture's mean brightness and another shrinks it so that two sizes can
// be compared byte for byte; MeanDifference supplies the distance in levels. The parameterised
// fixture repeats the seed and size checks for each theme, while the plain tests compare themes
// with one another, tie brightness to the composed time of day and probe sizes and theme indices.
double MeanLuminance(const Picture& picture) {
    double sum = 0.0;
    for (std::size_t i = 0; i < picture.rgb.size(); i += 3) {
        // The weights add up to 1, so a white pixel contributes 255 and a black one 0.
        sum += 0.3 * picture.rgb[i] + 0.59 * picture.rgb[i + 1] + 0.11 * picture.rgb[i + 2];
    }
    // Dividing the byte count by 3 gives the pixels, and 255 brings the mean to 0 .. 1. An empty
    // picture would give 0 / 0, so callers pass at least one pixel.
    return sum / (static_cast<double>(picture.rgb.size()) / 3.0) / 255.0;
}

// Each output pixel the average of a 2 x 2 block.
Picture HalfSize(const Picture& picture) {
    Picture half;
    // Integer division drops the last column or row of an odd size, which keeps 2 * x + 1 and 2 *
    // y + 1 inside the source.
    half.width = picture.width / 2;
    half.height = picture.height / 2;
    half.rgb.resize(static_cast<std::size_t>(half.width) * half.height * 3);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                const int sum =
                    picture.Pixel(2 * x, 2 * y)[c] + picture.Pixel(2 * x + 1, 2 * y)[c] +
                    picture.Pixel(2 * x, 2 * y + 1)[c] + picture.Pixel(2 * x + 1, 2 * y + 1)[c];
                // Adding 2 before dividing by 4 rounds to nearest: 10 + 10 + 11 + 11 is 42, which
                // gives 11 where plain division would give 10.
                half.rgb[(static_cast<std::size_t>(y) * half.width + x) * 3 + c] =
                    static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

class PicturesOfEachTheme : public ::testing::TestWithParam<std::size_t> {
protected:
    const PictureTheme& Theme() const { return PictureThemes()[GetParam()]; }
};

TEST_P(PicturesOfEachTheme, TheSameSeedGivesTheSamePictureAndOtherSeedsVisiblyOtherOnes) {
    const Picture first = RenderPicture(Theme(), 7, 128, 128);
    // MeanDifference indexes both pictures by the size of its first argument, so the size is
    // settled before anything is compared.
    ASSERT_EQ(first.rgb.size(), 128u * 128u * 3u);
    // Exact equality, with no tolerance: a single differing byte counts as not reproducible.
    EXPECT_EQ(RenderPicture(Theme(), 7, 128, 128).rgb, first.rgb);
    for (uint32_t seed : {8u, 9u, 1000u}) {
        // On average every channel of every pixel moves by several levels: a new scene, not
        // the same one with a little noise.
        EXPECT_GT(MeanDifference(RenderPicture(Theme(), seed, 128, 128), first), 4.0)
            << "seed " << seed;
    }
}

TEST_P(PicturesOfEachTheme, ASmallerPictureIsAReducedCopyOfALargerOne) {
    const Picture small = RenderPicture(Theme(), 3, 120, 120);
    const Picture large = RenderPicture(Theme(), 3, 240, 240);
    // Halving 240 x 240 gives 120 x 120, so both sides hold 43200 bytes as MeanDifference needs.
    // The limit leaves room for fine detail that falls differently at the two sizes.
    EXPECT_LT(MeanDifference(small, HalfSize(large)), 6.0);
}

INSTANTIATE_TEST_SUITE_P(Themes, PicturesOfEachTheme,
                         ::testing::Range<std::size_t>(0, PictureThemes().size()),
                         [](const auto& info) {
                             // GoogleTest builds the test names from this, so theme names must be
                             // unique and made of letters, digits and underscores.
                             return std::string(PictureThemes()[info.param].name);
                         });

TEST(PictureRendererTest, ThemesOfOneSeedDiffer) {
    const Picture sunrise = RenderPicture(PictureThemeAt(0), 1, 96, 96);
    for (std::size_t i = 1; i < PictureThemes().size(); ++i) {
        EXPECT_GT(MeanDifference(RenderPicture(PictureThemeAt(i), 1, 96, 96), sunrise), 4.0)
            << PictureThemeAt(i).name;
    }
}

TEST(PictureRendererTest, NightsAreDarkDaysBrightAndDusksBetween) {
    for (const PictureTheme& theme : PictureThemes()) {
        for (uint32_t seed = 0; seed < 4; ++seed) {
            // The picture does not carry its time of day, so the scene is composed again from the
            // same theme and seed. The limits below make sense as long as RenderPicture paints
            // that very scene.
            const TimeOfDay time = ComposeScenery(theme, seed, 1.0f).time;
            const double luminance = MeanLuminance(RenderPicture(theme, seed, 96, 96));
            // The ranges of neighbouring times overlap on purpose of tolerance: 0.4 passes as
            // night or dusk and 0.6 as dusk or day, but no value passes as both night and day.
            switch (time) {
            case TimeOfDay::Night: // a moon rising over a lake lights it a little
                EXPECT_LT(luminance, 0.47) << theme.name << " seed " << seed;
                break;
            case TimeOfDay::Dusk:
                EXPECT_GT(luminance, 0.25) << theme.name << " seed " << seed;
                EXPECT_LT(luminance, 0.75) << theme.name << " seed " << seed;
                break;
            case TimeOfDay::Day:
                EXPECT_GT(luminance, 0.5) << theme.name << " seed " << seed;
                break;
            }
        }
    }
}

TEST(PictureRendererTest, AnyPositiveSizeRendersAndOthersAreRefused) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1, 1}, Size{300, 200}, Size{90, 400}, Size{1000, 3}}) {
        const Picture picture = RenderPicture(PictureThemeAt(2), 4, size.width, size.height);
        EXPECT_EQ(picture.width, size.width);
        EXPECT_EQ(picture.height, size.height);
        EXPECT_EQ(picture.rgb.size(), static_cast<std::size_t>(size.width) * size.height * 3);
    }
    // One side is valid in each call, so the zero width and the negative height must each be
    // refused on their own.
    EXPECT_THROW(RenderPicture(PictureThemeAt(0), 1, 0, 10), std::invalid_argument);
    EXPECT_THROW(RenderPicture(PictureThemeAt(0), 1, 10, -1), std::invalid_argument);
}

TEST(PictureRendererTest, ThemeIndicesWrapRoundTheList) {
    const std::size_t count = PictureThemes().size();
    // Comparing addresses shows that a wrapped index returns the same theme object, not an equal
    // copy.
    EXPECT_EQ(&PictureThemeAt(count), &PictureThemeAt(0));
    EXPECT_EQ(&PictureThemeAt(2 * count + 3), &PictureThemeAt(3));
}

} // namespace
