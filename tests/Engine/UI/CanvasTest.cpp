// The canvas scaling rule and the safe area seen in canvas units.
#include "Engine/Services/Desktop/DesktopDeviceInfo.h"
#include "Engine/UI/Screen.h"
#include "Engine/UI/UIFixture.h"

namespace {

class CanvasTest : public TestSupport::UIFixture {};

TEST_F(CanvasTest, ScalesTheReferenceSoThatItFitsAndGrowsAlongTheLongerSide) {
    // The expected scale is the smaller of width / 1080 and height / 1920, and the canvas size is
    // the screen size divided by it. The tablet gives min(1.422, 1.067) = 1.067, so the canvas
    // stays 1920 high and widens to 1536 / 1.067 = 1440.
    const struct {
        const char* device;
        float width, height, scale, canvasWidth, canvasHeight;
    } cases[] = {
        {"reference", 1080, 1920, 1, 1080, 1920},
        {"desktop window", 540, 960, 0.5f, 1080, 1920},
        {"tall phone", 1080, 2340, 1, 1080, 2340},
        {"4:3 tablet", 1536, 2048, 2048 / 1920.0f, 1440, 1920},
        {"landscape window", 1920, 1080, 1080 / 1920.0f, 3413.33f, 1920},
    };
    for (const auto& c : cases) {
        runtime.SetScreenSize({c.width, c.height});
        // The new screen size goes through a frame before the canvas is measured.
        Frame();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4) << c.device;
        EXPECT_NEAR(canvas->Size().x, c.canvasWidth, 0.05f) << c.device;
        EXPECT_NEAR(canvas->Size().y, c.canvasHeight, 0.05f) << c.device;
        // The canvas covers the screen exactly.
        auto corners = canvas->Transform().WorldCorners();
        // Corner 2 is the top right one, so in world space it must land on the screen size in
        // pixels, whatever the scale.
        EXPECT_NEAR(corners[2].x, c.width, 0.05f) << c.device;
        EXPECT_NEAR(corners[2].y, c.height, 0.05f) << c.device;
    }
}

TEST_F(CanvasTest, SafeAreaIsReportedInCanvasUnits) {
    runtime.SetScreenSize({540, 960});
    Frame();
    EXPECT_EQ(canvas->SafeArea(), (Engine::Rect{0, 0, 1080, 1920}));
    // At 540 × 960 the scale is 0.5, so 40 pixels become 80 units and 880 become 1760. No frame
    // runs in between: the canvas must answer with the current safe area.
    Engine::Screen::SetSafeArea(Engine::Rect{0, 40, 540, 880});
    EXPECT_EQ(canvas->SafeArea(), (Engine::Rect{0, 80, 1080, 1760}));
    Engine::Screen::SetSafeArea(Engine::Rect{-10, -10, 9000, 9000}); // clipped to the screen
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 0, 540, 960}));
    Engine::Screen::SetSafeArea(std::nullopt);

    // Without one set here, the device information service's safe area counts.
    auto device = std::make_unique<Engine::DesktopDeviceInfo>();
    // The last two insets are top and bottom: y counts upwards, so the rectangle starts at 34 and
    // loses 44 at its upper end. They are set before the move, which leaves this pointer null.
    device->SimulateSafeAreaInsets({0, 0, 44, 34});
    Engine::DeviceInfo::Install(std::move(device));
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 34, 540, 960 - 44 - 34}));
    // The service is installed through static calls and would otherwise outlive this test.
    Engine::DeviceInfo::Reset();
}

} // namespace
