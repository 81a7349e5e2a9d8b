#include "Engine/Services/Desktop/DesktopDeviceInfo.h"

#include "Engine/Core/Runtime.h"
#include "ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <regex>

namespace {

using Engine::DesktopDeviceInfo;

// Sets environment variables for one scope and puts the old values back after.
class ScopedEnvironment {
public:
    void Set(const char* name, std::optional<std::string> value) {
        const char* old = std::getenv(name);
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        Apply(name, value);
    }
    ~ScopedEnvironment() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
            Apply(it->first.c_str(), it->second);
    }

private:
    static void Apply(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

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
        ScopedEnvironment environment;
        environment.Set("HOME", "/home/ada");
        environment.Set("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(device.PersistentDataPath(), c.expected) << c.xdgDataHome.value_or("(unset)");
    }
}

TEST_F(DeviceInfoTest, AssetFolderComesFromTheEnvironmentOrTheBuild) {
    EXPECT_EQ(device.AssetFolder(), folder.Assets());
    ScopedEnvironment environment;
    environment.Set("QUILLORY_ASSET_DIR", std::nullopt);
    EXPECT_EQ(device.AssetFolder(), std::filesystem::path(QUILLORY_ASSET_DIR));
}

TEST_F(DeviceInfoTest, UniqueIdentifierIsRandomAndKeptPerInstallation) {
    std::string first = device.DeviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
    EXPECT_EQ(DesktopDeviceInfo().DeviceUniqueIdentifier(), first) << "kept across runs";

    ScopedEnvironment environment;
    environment.Set("XDG_DATA_HOME", (folder.Root() / "other").string());
    std::string other = device.DeviceUniqueIdentifier();
    EXPECT_NE(other, first) << "another installation gets its own";
    EXPECT_TRUE(std::regex_match(other, std::regex("[0-9a-f]{32}"))) << other;
}

TEST_F(DeviceInfoTest, SafeAreaIsTheWindowUnlessInsetsAreSimulated) {
    Engine::Runtime runtime;
    runtime.SetScreenSize({1080, 2400});
    EXPECT_EQ(device.ScreenSize(), (Engine::Vector2{1080, 2400}));
    EXPECT_EQ(device.SafeArea(), (Engine::Rect{0, 0, 1080, 2400}));

    device.SimulateSafeAreaInsets({.left = 10, .right = 20, .top = 90, .bottom = 40});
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
        environment.Set("TZ", "QLY-3"); // three hours east of UTC, no daylight saving
        tzset();
        auto utc = system_clock::now().time_since_epoch();
        auto local = device.LocalNow().time_since_epoch();
        EXPECT_NEAR(duration<double>(local - utc).count(), 3 * 3600, 5);
    }
    tzset();
}

} // namespace
