/*
 * Checks what the desktop reports about its folders, installation, screen, network, language and
 * clock. Many of the answers come from environment variables, which the tests change through a
 * ScopedEnvironment and then ask the same device object again, so an answer remembered from an
 * earlier call would fail them. The fixture's folder is set up before the device and supplies the
 * values that hold until a test lays its own over them.
 */
#include "Engine/Services/Desktop/DesktopDeviceInfo.h"

#include "Engine/Core/Runtime.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

namespace {

using Engine::DesktopDeviceInfo;
using ServiceTests::ScopedEnvironment;

bool IsLowerHex32(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class DeviceInfoTest : public ::testing::Test {
protected:
    ServiceTests::ServiceTestFolder folder;
    DesktopDeviceInfo device;
};

TEST_F(DeviceInfoTest, PersistentDataFollowsTheXdgDataFolder) {
    struct Case {
        std::optional<std::string> xdgDataHome;
        std::string expected;
    };
    const Case cases[] = {
        {"/srv/data", "/srv/data/quillory"},
        {std::nullopt, "/home/ada/.local/share/quillory"},
        {"", "/home/ada/.local/share/quillory"},
        {"relative/data", "/home/ada/.local/share/quillory"}, // relative values are ignored
    };
    for (const Case& c : cases) {
        // Made anew for each case, so no value carries over from the one before.
        ScopedEnvironment environment;
        environment.Set("HOME", "/home/ada");
        environment.Set("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(device.PersistentDataPath(), c.expected) << c.xdgDataHome.value_or("(unset)");
    }
}

TEST_F(DeviceInfoTest, AssetFolderComesFromTheEnvironmentOrTheBuild) {
    EXPECT_EQ(device.AssetFolder(), folder.Assets());
    EXPECT_EQ(device.LocalCloudFolder(), folder.Root() / "cloud-storage");
    // Unset, the test program finds the build's folders from its own place in the build.
    ScopedEnvironment environment;
    environment.Set("QUILLORY_ASSET_DIR", std::nullopt);
    // The bare name is a macro holding the build's folder as a string, while the quoted one above
    // is the environment variable.
    const std::filesystem::path assets = QUILLORY_ASSET_DIR;
    EXPECT_EQ(device.AssetFolder(), assets);
    EXPECT_EQ(device.LocalCloudFolder(), assets.parent_path() / "cloud-storage");
}

TEST_F(DeviceInfoTest, UniqueIdentifierIsRandomAndKeptPerInstallation) {
    std::string first = device.DeviceUniqueIdentifier();
    EXPECT_TRUE(IsLowerHex32(first)) << first;
    // A new object has to give the same identifier, so it is kept in storage and not in the
    // object.
    EXPECT_EQ(DesktopDeviceInfo().DeviceUniqueIdentifier(), first) << "kept across runs";

    ScopedEnvironment environment;
    // The identifier belongs to the data folder: a folder without one makes the same device object
    // answer with a new one.
    environment.Set("XDG_DATA_HOME", (folder.Root() / "other").string());
    std::string other = device.DeviceUniqueIdentifier();
    EXPECT_NE(other, first) << "another installation gets its own";
    EXPECT_TRUE(IsLowerHex32(other)) << other;
}

TEST_F(DeviceInfoTest, SafeAreaIsTheWindowUnlessInsetsAreSimulated) {
    // The device is never handed this runtime but reports its screen size, so the runtime has to
    // exist while the device is asked.
    Engine::Runtime runtime;
    runtime.SetScreenSize({1080, 2400});
    EXPECT_EQ(device.ScreenSize(), (Engine::Vector2{1080, 2400}));
    EXPECT_EQ(device.SafeArea(), (Engine::Rect{0, 0, 1080, 2400}));

    device.SimulateSafeAreaInsets({.left = 10, .right = 20, .top = 90, .bottom = 40});
    // Width is 1080 - 10 - 20 = 1050 and height 2400 - 90 - 40 = 2270. The y of 40 is the bottom
    // inset, as y counts upwards from the bottom edge.
    EXPECT_EQ(device.SafeArea(), (Engine::Rect{10, 40, 1050, 2270}));
}

TEST_F(DeviceInfoTest, ReachabilityCanBeOverridden) {
    device.OverrideReachability(Engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(device.IsNetworkReachable());
    device.OverrideReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(device.IsNetworkReachable());
}

TEST_F(DeviceInfoTest, SystemLanguageIsTheFirstLocaleVariableSet) {
    struct Case {
        std::optional<std::string> language, all, messages, lang;
        std::string expected;
    };
    // LANGUAGE goes before LC_ALL, then LC_MESSAGES, then LANG. Only the first entry's language
    // part is kept, in lower case: "pt_BR:en" gives "pt". "C.UTF-8" gives an empty answer and does
    // not fall through to LANG.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, "es_ES.UTF-8", "es"},
        {"pt_BR:en", "de_DE.UTF-8", std::nullopt, "es_ES.UTF-8", "pt"},
        {std::nullopt, "FR_ca@euro", std::nullopt, "es_ES", "fr"},
        {std::nullopt, std::nullopt, "C.UTF-8", "es", ""},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        ScopedEnvironment environment;
        environment.Set("LANGUAGE", c.language);
        environment.Set("LC_ALL", c.all);
        environment.Set("LC_MESSAGES", c.messages);
        environment.Set("LANG", c.lang);
        EXPECT_EQ(device.SystemLanguage(), c.expected);
    }
}

TEST_F(DeviceInfoTest, LocalTimeIsTheWallClockOfTheTimeZone) {
    using namespace std::chrono;
    {
        ScopedEnvironment environment;
        // In a POSIX zone string the sign is reversed, so -3 lies ahead of UTC.
        environment.Set("TZ", "QLY-3"); // three hours east of UTC, no daylight saving
        tzset();
        auto utc = system_clock::now().time_since_epoch();
        auto local = device.LocalNow().time_since_epoch();
        // The two clocks are read one after the other, hence a tolerance of 5 seconds around
        // 10800.
        EXPECT_NEAR(duration<double>(local - utc).count(), 3 * 3600, 5);
    }
    // Called after the block has put TZ back, so the C library drops the test's zone for the tests
    // that follow.
    tzset();
}

} // namespace
