/*
 * Checks how a layout divides the screen into top, centre and bottom bands from the device's safe
 * area insets and two extra heights. The fixture installs a desktop device whose insets can be
 * simulated, builds three rectangles under a stretched root, and reads their edges back from the
 * world corners. Insets count in screen pixels and extra heights in canvas units, so the two
 * differ once the canvas scale is not 1. New insets reach the bands when the layout is built or
 * one frame after it is enabled, while a new extra height is applied at once.
 */
#include "Game/Layout/SafeAreaLayout.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/Desktop/DesktopDeviceInfo.h"
#include "Engine/UI/Canvas.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Halvane::Quillory;
using Engine::Vector2;

namespace {

// Bottom and top edge of a rectangle on the screen.
struct Band {
    float bottom, top;
    // Compares the floats exactly, so results of scaled arithmetic go through Rounded first.
    bool operator==(const Band&) const = default;
};
// GoogleTest prints a band through this operator when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Band& b) {
    return out << "[" << b.bottom << ", " << b.top << "]";
}

struct SafeAreaLayoutTest : ::testing::Test {
    // Declared before runtime, so it is constructed earlier and destroyed later.
    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime; // a 1080 x 1920 screen
    // Does not own the device: the constructor passes ownership to Install and keeps this pointer
    // to change the insets.
    Engine::DesktopDeviceInfo* device = nullptr;
    SafeAreaLayout* layout = nullptr;
    SafeAreaLayout::Parts bands; // what the layout places

    SafeAreaLayoutTest() {
        auto installed = std::make_unique<Engine::DesktopDeviceInfo>();
        device = installed.get();
        Engine::DeviceInfo::Install(std::move(installed));
    }
    void Build(float heightTop, float heightBottom) {
        // Both heights are set before the batch closes on return, so the first placement already
        // includes them.
        Engine::ConstructionBatch batch;
        auto* root = Engine::Object::Create("Safe area");
        root->Transform().Stretch();
        bands = {.topRect = &Engine::Object::Create("Top", root)->Transform(),
                 .centerRect = &Engine::Object::Create("Center", root)->Transform(),
                 .bottomRect = &Engine::Object::Create("Bottom", root)->Transform()};
        layout = root->AddComponent<SafeAreaLayout>(bands);
        layout->SetHeightTop(heightTop);
        layout->SetHeightBottom(heightBottom);
    }
    // Corner 0 is the lower left, 1 the upper left and 2 the upper right. The first two give the
    // edges of the band; a wrong width is reported, but the band is still returned.
    static Band Of(const Engine::Ref<Engine::RectTransform>& rect, float width = 1080) {
        auto corners = rect->WorldCorners();
        EXPECT_FLOAT_EQ(corners[0].x, 0);
        EXPECT_FLOAT_EQ(corners[2].x, width) << "every area spans the full width";
        return {corners[0].y, corners[1].y};
    }
};

// Bands of the layout on a canvas, in screen pixels, rounded to a hundredth.
Band Rounded(Band band) {
    // Hides float noise: on the 1536 x 2048 screen the lower edge of the centre is 30 + 40 *
    // 1.0667 = 72.6667, compared as 72.67.
    auto round = [](float v) { return std::round(v * 100) / 100; };
    return {round(band.bottom), round(band.top)};
}

} // namespace

TEST_F(SafeAreaLayoutTest, WithoutUnsafeBordersTheCenterFillsTheScreen) {
    Build(0, 0);
    EXPECT_EQ(Of(bands.topRect), (Band{1920, 1920}));
    EXPECT_EQ(Of(bands.centerRect), (Band{0, 1920}));
    EXPECT_EQ(Of(bands.bottomRect), (Band{0, 0}));
}

TEST_F(SafeAreaLayoutTest, BandsCoverTheInsetsPlusTheirExtraHeight) {
    device->SimulateSafeAreaInsets({.top = 80, .bottom = 40});
    // The top band takes 80 + 100 = 180, so it starts at 1920 - 180 = 1740; the bottom band takes
    // 40 + 0.
    Build(100, 0);
    EXPECT_EQ(Of(bands.topRect), (Band{1740, 1920}));
    EXPECT_EQ(Of(bands.centerRect), (Band{40, 1740}));
    EXPECT_EQ(Of(bands.bottomRect), (Band{0, 40}));

    layout->SetHeightBottom(150); // the banner area grows: applied at once
    EXPECT_EQ(Of(bands.centerRect), (Band{190, 1740}));
    EXPECT_EQ(Of(bands.bottomRect), (Band{0, 190}));
}

TEST_F(SafeAreaLayoutTest, LaysOutAgainOneFrameAfterBeingEnabled) {
    Build(0, 0);
    // The first placement saw no insets. The one a frame later finds 60 and gives 1920 - 60 =
    // 1860; the change to 90 comes after that and is not picked up by another frame.
    device->SimulateSafeAreaInsets({.top = 60}); // the safe area settles late
    runtime.Step(0.02);
    EXPECT_EQ(Of(bands.centerRect), (Band{0, 1860}));
    device->SimulateSafeAreaInsets({.top = 90});
    runtime.Step(0.02);
    EXPECT_EQ(Of(bands.centerRect), (Band{0, 1860})) << "only once";
}

TEST_F(SafeAreaLayoutTest, OnACanvasOfAnotherScaleTheInsetsKeepTheirSizeOnTheScreen) {
    // Insets of 60 px at the top and 30 px at the bottom, and extra heights of 100 and 40
    // canvas units, which are 100 and 40 times the canvas scale in pixels.
    struct Case {
        Vector2 screen;
        float scale;
    };
    // In the second case the height ratio 2048 / 1920 = 1.07 is the canvas scale, not the larger
    // width ratio 1536 / 1080 = 1.42.
    const Case cases[] = {{{540, 960}, 0.5f}, {{1536, 2048}, 2048.0f / 1920}, {{1080, 1920}, 1}};
    for (const Case& c : cases) {
        runtime.SetScreenSize(c.screen);
        device->SimulateSafeAreaInsets({.top = 60, .bottom = 30});
        Engine::Object* canvas = nullptr;
        {
            Engine::ConstructionBatch batch;
            canvas = Engine::Object::Create("Canvas");
            canvas->AddComponent<Engine::Canvas>();
            auto* root = Engine::Object::Create("Safe area", canvas);
            root->Transform().Stretch();
            bands = {.topRect = &Engine::Object::Create("Top", root)->Transform(),
                     .centerRect = &Engine::Object::Create("Center", root)->Transform(),
                     .bottomRect = &Engine::Object::Create("Bottom", root)->Transform()};
            layout = root->AddComponent<SafeAreaLayout>(bands);
            layout->SetHeightTop(100);
            layout->SetHeightBottom(40);
        }

        // Only the extra heights are scaled. For 540 x 960 the top is 960 - 60 - 50 = 850 and the
        // bottom is 30 + 20 = 50.
        const float top = c.screen.y - 60 - 100 * c.scale;
        const float bottom = 30 + 40 * c.scale;
        const std::string size =
            std::to_string(int(c.screen.x)) + " x " + std::to_string(int(c.screen.y));
        EXPECT_EQ(Rounded(Of(bands.topRect, c.screen.x)), Rounded({top, c.screen.y})) << size;
        EXPECT_EQ(Rounded(Of(bands.centerRect, c.screen.x)), Rounded({bottom, top})) << size;
        EXPECT_EQ(Rounded(Of(bands.bottomRect, c.screen.x)), Rounded({0, bottom})) << size;
        // Each case makes its own canvas, so the old one is destroyed and a frame run before the
        // screen size changes again.
        Engine::Object::Destroy(canvas);
        runtime.Step(0.02);
    }
}
