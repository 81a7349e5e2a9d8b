/*
 * Checks how a screen is told to be a phone or a tablet, and that the answer is kept. A fake
 * device reports a chosen size and density or throws, and is installed as the global device info.
 * The detected type is static as well, so the fixture clears it whenever a test needs a fresh
 * detection and once more at the end.
 */
#include "Game/Layout/DeviceScreenTypeChecker.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Desktop/DesktopDeviceInfo.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Halvane::Quillory;

namespace {

// With fails set, asking for the size throws, which stands for a detection that breaks off half
// way.
struct FixedScreen : Engine::DesktopDeviceInfo {
    FixedScreen(Engine::Vector2 size, float dpi, bool fails = false)
        : size(size), dpi(dpi), fails(fails) {}
    Engine::Vector2 ScreenSize() const override {
        if (fails)
            throw std::runtime_error("no display");
        return size;
    }
    float Dpi() const override { return dpi; }
    Engine::Vector2 size;
    float dpi;
    bool fails;
};

struct DeviceScreenTypeCheckerTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    // Clears the kept answer too, so the next query looks at the new screen.
    void Use(Engine::Vector2 size, float dpi, bool fails = false) {
        Engine::DeviceInfo::Install(std::make_unique<FixedScreen>(size, dpi, fails));
        DeviceScreenTypeChecker::type = DeviceScreenType::Unknown;
    }
    // The static type would otherwise carry over into later tests.
    ~DeviceScreenTypeCheckerTest() override {
        DeviceScreenTypeChecker::type = DeviceScreenType::Unknown;
    }
};

} // namespace

TEST_F(DeviceScreenTypeCheckerTest, TellsTabletsFromPhonesByDiagonalAndShape) {
    struct Case {
        Engine::Vector2 size;
        float dpi;
        DeviceScreenType expected;
    };
    // The diagonal in inches is the pixel diagonal divided by the dpi: √(2048² + 1536²) = 2560,
    // and 2560 / 264 is about 9.7. The fourth screen measures over 26 inches, so only its shape,
    // 2400 / 1080 or about 2.2, makes it a phone.
    const Case cases[] = {
        {{2048, 1536}, 264, DeviceScreenType::Tablet}, // 9.7 inches
        {{1536, 2048}, 264, DeviceScreenType::Tablet}, // held upright
        {{1280, 800}, 213, DeviceScreenType::Tablet},  // 7.1 inches
        {{2400, 1080}, 100, DeviceScreenType::Phone},  // large, but twice as long as wide
        {{1334, 750}, 326, DeviceScreenType::Phone},   // 4.7 inches
        {{1024, 768}, 200, DeviceScreenType::Phone},   // 6.4 inches: just under
    };
    for (const auto& c : cases) {
        Use(c.size, c.dpi);
        EXPECT_EQ(DeviceScreenTypeChecker::GetDeviceScreenType(), c.expected)
            << c.size.x << "x" << c.size.y << " at " << c.dpi;
    }
}

TEST_F(DeviceScreenTypeCheckerTest, DetectsOnceAndKeepsTheAnswer) {
    Use({2048, 1536}, 264);
    EXPECT_EQ(DeviceScreenTypeChecker::GetDeviceScreenType(), DeviceScreenType::Tablet);
    // Installed directly and not through Use, which would clear the answer this test wants kept.
    Engine::DeviceInfo::Install(std::make_unique<FixedScreen>(Engine::Vector2{1334, 750}, 326));
    EXPECT_EQ(DeviceScreenTypeChecker::GetDeviceScreenType(), DeviceScreenType::Tablet);
}

TEST_F(DeviceScreenTypeCheckerTest, AFailedDetectionIsLoggedAnswersUnknownAndIsTriedAgain) {
    Engine::LogCapture log;
    Use({0, 0}, 96, true);
    EXPECT_EQ(DeviceScreenTypeChecker::GetDeviceScreenType(), DeviceScreenType::Unknown);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "no display"), 1);
    // The type is not reset here: Unknown does not count as a kept answer, so the next query
    // detects again.
    Engine::DeviceInfo::Install(std::make_unique<FixedScreen>(Engine::Vector2{1334, 750}, 326));
    EXPECT_EQ(DeviceScreenTypeChecker::GetDeviceScreenType(), DeviceScreenType::Phone);
}
