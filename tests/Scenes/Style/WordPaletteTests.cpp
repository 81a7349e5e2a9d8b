// The word colours as players with the common colour-vision deficiencies see them: the safe
// palette keeps every two colours clearly apart under simulated protanopia, deuteranopia and
// tritanopia, as the colours are and as the lines draw them over the board's white card. The
// figures of both palettes are printed (and recorded in the test report).
#include "Scenes/Style/Style.h"
#include "Support/ColourVision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace TestSupport::ColourVision;
namespace Style = Halvane::Quillory::Style;

// A CIEDE2000 difference of 11 is plain to see side by side (about 2 is the smallest that is).
constexpr double k_threshold = 11;

// As a line draws it: at the lines' alpha over the white card.
std::vector<Engine::Color> AsDrawn(std::span<const Engine::Color> palette) {
    std::vector<Engine::Color> drawn;
    for (Engine::Color c : palette)
        drawn.push_back(Engine::Color::Lerp(Engine::Color::White(), c, Style::k_wordLineAlpha));
    return drawn;
}

double RelativeLuminance(Engine::Color c) {
    auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

TEST(ColourVisionTest, DifferencesAreThoseOfThePublishedCiede2000Pairs) {
    // Pairs 1, 7, 17, 25 and 33 of the test data of Sharma, Wu and Dalal (2005).
    struct Case {
        Lab x, y;
        double expected;
    };
    const Case cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DeltaE2000(c.x, c.y), c.expected, 1e-4);
        EXPECT_NEAR(DeltaE2000(c.y, c.x), c.expected, 1e-4);
    }
}

TEST(ColourVisionTest, GreysLookTheSameWithEveryVisionAndPureRedDoesNot) {
    for (Vision vision : k_visions)
        for (float grey : {0.0f, 0.5f, 1.0f}) {
            const Engine::Color c(grey, grey, grey, 1);
            EXPECT_LT(DeltaE2000(Seen(c, Vision::Typical), Seen(c, vision)), 0.5)
                << NameOf(vision) << " " << grey;
        }
    // The colours a dichromat confuses: red and green come close, which they are not.
    const Engine::Color red = Engine::Color::FromHex(0xD03030),
                        green = Engine::Color::FromHex(0x6E8E20);
    EXPECT_GT(DeltaE2000(Seen(red, Vision::Typical), Seen(green, Vision::Typical)), 30);
    EXPECT_LT(DeltaE2000(Seen(red, Vision::Deuteranopia), Seen(green, Vision::Deuteranopia)), 15);
}

TEST(WordPaletteTest, TheSafeColoursStayApartUnderEveryDeficiencyAsTheyAreAndAsDrawn) {
    struct Palette {
        const char* name;
        std::vector<Engine::Color> colours;
        bool checked;
    };
    const Palette palettes[] = {
        {"safe", {Style::SafeWordColors.begin(), Style::SafeWordColors.end()}, true},
        {"safe as drawn", AsDrawn(Style::SafeWordColors), true},
        {"default", {Style::WordColors.begin(), Style::WordColors.end()}, false},
        {"default as drawn", AsDrawn(Style::WordColors), false},
    };
    for (const Palette& palette : palettes)
        for (Vision vision : k_visions) {
            const Closest closest = ClosestPair(palette.colours, vision);
            std::printf("%-16s %-15s smallest CIEDE2000 %5.2f (colours %zu and %zu)\n",
                        palette.name, NameOf(vision).c_str(), closest.distance, closest.first,
                        closest.second);
            ::testing::Test::RecordProperty(std::string(palette.name) + " " + NameOf(vision),
                                            std::to_string(closest.distance));
            if (palette.checked)
                EXPECT_GT(closest.distance, k_threshold)
                    << palette.name << ", " << NameOf(vision) << ": colours " << closest.first
                    << " and " << closest.second;
        }
}

TEST(WordPaletteTest, WhiteLettersReadOnEverySafeColourAsDrawn) {
    for (Engine::Color c : AsDrawn(Style::SafeWordColors)) {
        const double contrast = 1.05 / (RelativeLuminance(c) + 0.05);
        EXPECT_GE(contrast, 2.5) << c.r << " " << c.g << " " << c.b;
    }
}

} // namespace
