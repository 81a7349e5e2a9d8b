#include "Game/Layout/SafeAreaLayout.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/Desktop/DesktopDeviceInfo.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory;
using Engine::Vector2;

namespace {

// Bottom and top edge of a rectangle on the screen.
struct Band {
    float bottom, top;
    bool operator==(const Band&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Band& b) {
    return out << "[" << b.bottom << ", " << b.top << "]";
}

struct SafeAreaLayoutTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime; // a 1080 x 1920 screen
    Engine::DesktopDeviceInfo* device = nullptr;
    SafeAreaLayout* layout = nullptr;

    SafeAreaLayoutTest() {
        auto installed = std::make_unique<Engine::DesktopDeviceInfo>();
        device = installed.get();
        Engine::DeviceInfo::Install(std::move(installed));
    }
    void Build(float heightTop, float heightBottom) {
        Engine::ConstructionBatch batch;
        auto* root = Engine::Object::Create("Safe area");
        root->Transform().Stretch();
        layout = root->AddComponent<SafeAreaLayout>();
        layout->topRect = &Engine::Object::Create("Top", root)->Transform();
        layout->centerRect = &Engine::Object::Create("Center", root)->Transform();
        layout->bottomRect = &Engine::Object::Create("Bottom", root)->Transform();
        layout->heightTop = heightTop;
        layout->heightBottom = heightBottom;
    }
    static Band Of(const Engine::Ref<Engine::RectTransform>& rect) {
        auto corners = rect->WorldCorners();
        EXPECT_FLOAT_EQ(corners[0].x, 0);
        EXPECT_FLOAT_EQ(corners[2].x, 1080) << "every area spans the full width";
        return {corners[0].y, corners[1].y};
    }
};

} // namespace

TEST_F(SafeAreaLayoutTest, WithoutUnsafeBordersTheCenterFillsTheScreen) {
    Build(0, 0);
    EXPECT_EQ(Of(layout->topRect), (Band{1920, 1920}));
    EXPECT_EQ(Of(layout->centerRect), (Band{0, 1920}));
    EXPECT_EQ(Of(layout->bottomRect), (Band{0, 0}));
}

TEST_F(SafeAreaLayoutTest, BandsCoverTheInsetsPlusTheirExtraHeight) {
    device->SimulateSafeAreaInsets({.top = 80, .bottom = 40});
    Build(100, 0);
    EXPECT_EQ(Of(layout->topRect), (Band{1740, 1920}));
    EXPECT_EQ(Of(layout->centerRect), (Band{40, 1740}));
    EXPECT_EQ(Of(layout->bottomRect), (Band{0, 40}));

    layout->SetHeightBottom(150); // the banner area grows: applied at once
    EXPECT_EQ(Of(layout->centerRect), (Band{190, 1740}));
    EXPECT_EQ(Of(layout->bottomRect), (Band{0, 190}));
}

TEST_F(SafeAreaLayoutTest, LaysOutAgainOneFrameAfterBeingEnabled) {
    Build(0, 0);
    device->SimulateSafeAreaInsets({.top = 60}); // the safe area settles late
    runtime.Step(0.02);
    EXPECT_EQ(Of(layout->centerRect), (Band{0, 1860}));
    device->SimulateSafeAreaInsets({.top = 90});
    runtime.Step(0.02);
    EXPECT_EQ(Of(layout->centerRect), (Band{0, 1860})) << "only once";
}
