// The desktop's notifications: the schedule in the data folder, the timers that run the helper
// at each notification's time, and the systemd user timers written for them.
#include "Engine/Services/Desktop/DesktopLocalNotifications.h"

#include "Engine/Core/Log.h"
#include "Support/FakeDesktop.h"
#include "Support/ServiceTestFolder.h"
#include "Support/StorageCondition.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Engine;
using TestSupport::ClockDeviceInfo;
using TestSupport::StorageCondition;

namespace {

// A file that is missing or cannot be opened reads as an empty string, so a search for text in it
// finds nothing instead of failing by itself.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DesktopNotificationsTest : public ::testing::Test {
protected:
    // The raw pointers are taken before the fakes are moved into the returned object. They are
    // good only while that object lives, and each call points them at the newest pair.
    std::unique_ptr<DesktopLocalNotifications> Open() {
        auto timers = std::make_unique<TestSupport::FakeTimers>();
        auto poster = std::make_unique<TestSupport::FakePoster>();
        this->timers = timers.get();
        this->poster = poster.get();
        return std::make_unique<DesktopLocalNotifications>(file, std::move(timers),
                                                           std::move(poster), "/opt/q/helper");
    }

    // The real systemd timers, against a stand-in systemctl that records what it is asked.
    void StandInSystemctl() {
        auto bin = folder.Root() / "bin";
        std::filesystem::create_directories(bin);
        // The stream is a temporary, closed at the end of the statement, so the script is complete
        // before it is made executable. Each call of it appends its arguments as one line.
        std::ofstream(bin / "systemctl")
            << "#!/bin/sh\necho \"$@\" >> '" << calls.string() << "'\n";
        std::filesystem::permissions(bin / "systemctl", std::filesystem::perms::owner_all);
        folder.Environment().Set("PATH", bin.string() + ":" + std::getenv("PATH"));
        folder.Environment().Set("XDG_CONFIG_HOME", (folder.Root() / "config").string());
    }

    // Has to stay the first member: the paths below are built from it, and members are initialised
    // in the order they are declared.
    ServiceTests::ServiceTestFolder folder;
    std::filesystem::path file = folder.Data() / "quillory" / "notifications.json";
    std::filesystem::path calls = folder.Root() / "systemctl-calls";
    // Must name the same config folder that StandInSystemctl puts into XDG_CONFIG_HOME.
    std::filesystem::path units = folder.Root() / "config" / "systemd" / "user";
    TestSupport::FakeTimers* timers = nullptr;
    TestSupport::FakePoster* poster = nullptr;
};

} // namespace

TEST_F(DesktopNotificationsTest, TheScheduleIsKeptAndEachNotificationIsATimerRunningTheHelper) {
    auto at = ClockDeviceInfo::At(2026, 12, 24, 20, 10);
    {
        // This object ends with the block, so the schedule the second one reports was read back
        // from the file.
        auto notifications = Open();
        notifications->RequestPermission();
        int id = notifications->Schedule({"Psalms 23:1", "The LORD is my shepherd", at, "{}"},
                                         "channel_id");
        ASSERT_EQ(timers->timers.size(), 1u);
        EXPECT_EQ(timers->timers[0].when, at);
        EXPECT_EQ(timers->timers[0].command,
                  (std::vector<std::string>{"/opt/q/helper", file.string(), std::to_string(id)}));
    }
    auto again = Open();
    EXPECT_EQ(again->Permission(), NotificationPermission::Allowed);
    ASSERT_EQ(again->Scheduled().size(), 1u);
    EXPECT_EQ(again->Scheduled()[0].notification.fireTime, at);
    // What the helper does at that time: the notification is shown by the desktop.
    EXPECT_TRUE(again->PostScheduled(again->Scheduled()[0].id));
    // An unknown id is refused and shows nothing, which is why exactly one posted notification is
    // expected below.
    EXPECT_FALSE(again->PostScheduled(999));
    ASSERT_EQ(poster->posted.size(), 1u);
    EXPECT_EQ(poster->posted[0],
              (std::pair<std::string, std::string>{"Psalms 23:1", "The LORD is my shepherd"}));
}

TEST_F(DesktopNotificationsTest, ADamagedScheduleStartsAfresh) {
    std::filesystem::create_directories(file.parent_path());
    // The text breaks off inside an object, so it cannot be parsed as JSON.
    std::ofstream(file) << "{\"scheduled\": [ {\"id\": 1, ";
    // Captures from before the schedule is opened, so that a warning given while it is read is
    // counted.
    LogCapture log;
    auto notifications = Open();
    EXPECT_TRUE(notifications->Scheduled().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "schedule could not be read"), 1);
    notifications->Schedule({"t", "v", ClockDeviceInfo::At(2026, 1, 2, 20, 10), ""}, "channel_id");
    // Opened while the first object still lives: Schedule itself has to have written the file,
    // over the damaged text.
    EXPECT_EQ(Open()->Scheduled().size(), 1u);
}

TEST_F(DesktopNotificationsTest, SystemdUnitsAreWrittenQuotedStartedAndRemoved) {
    StandInSystemctl();
    auto systemd = MakeSystemdUserTimers();
    ASSERT_TRUE(systemd->Available());
    // Replace takes the whole set of timers, not additions to it. The path holds a quote, a
    // percent sign and a dollar sign because each has a meaning of its own in a unit file.
    systemd->Replace({{"7",
                       ClockDeviceInfo::At(2026, 12, 24, 20, 10),
                       {"/opt/q/helper", "/home/a \"b\"/100%/$x.json", "7"}}});
    EXPECT_NE(Read(units / "quillory-notification-7.timer").find("OnCalendar=2026-12-24 20:10:00"),
              std::string::npos);
    // In an ExecStart line % starts a specifier and $ a variable, so both are doubled, and the
    // inner quotes get a backslash. The helper then receives the path as it was given.
    EXPECT_NE(Read(units / "quillory-notification-7.service")
                  .find(R"(ExecStart="/opt/q/helper" "/home/a \"b\"/100%%/$$x.json" "7")"),
              std::string::npos);
    EXPECT_NE(Read(calls).find("--user enable --now quillory-notification-7.timer"),
              std::string::npos);

    // Timer 7 is not in the empty set, so it is disabled and both of its files are deleted.
    systemd->Replace({});
    EXPECT_FALSE(std::filesystem::exists(units / "quillory-notification-7.timer"));
    EXPECT_FALSE(std::filesystem::exists(units / "quillory-notification-7.service"));
    EXPECT_NE(Read(calls).find("--user disable --now quillory-notification-7.timer"),
              std::string::npos);
}

TEST_F(DesktopNotificationsTest, ATimerFolderThatCannotBeWrittenIsToldOnceAndTheScheduleKept) {
    StandInSystemctl();
    auto scheduleTwice = [&](std::errc cause) {
        // The second round would otherwise load the two notifications of the first and count four.
        std::filesystem::remove(file);
        LogCapture log;
        // Built here and not with Open, which would put fake timers in place of the systemd ones.
        DesktopLocalNotifications notifications(file, MakeSystemdUserTimers(),
                                                std::make_unique<TestSupport::FakePoster>(),
                                                "/opt/q/helper");
        for (unsigned day = 1; day <= 2; ++day)
            notifications.Schedule({"t", "v", ClockDeviceInfo::At(2026, 1, day, 20, 10), ""},
                                   "channel_id");
        // The expected reason is made from the same error code, so the test does not depend on the
        // system's wording. Two schedules meet the same obstacle, yet one warning is allowed.
        EXPECT_EQ(log.Count(LogLevel::Warning, "timer folder " + units.string() +
                                                   " cannot be written (" +
                                                   std::make_error_code(cause).message() + ")"),
                  1);
        EXPECT_EQ(notifications.Scheduled().size(), 2u);
        EXPECT_EQ(Open()->Scheduled().size(), 2u) << "the schedule file is kept";
        // The record of calls is not cleared between rounds, so this covers the earlier round too:
        // no timer is enabled when its unit could not be written.
        EXPECT_EQ(Read(calls).find("enable"), std::string::npos);
    };

    std::filesystem::create_directories(units.parent_path());
    std::ofstream(units) << "a file where the folder should be";
    scheduleTwice(std::errc::not_a_directory);

    // Root writes through any file mode: only a read-only mount stops it.
    if (!StorageCondition::MountsAvailable())
        GTEST_SKIP() << "no mount namespace for the read-only folder";
    // The file left by the first round has to go before a folder can take its name, and the
    // read-only mount needs that folder to exist.
    std::filesystem::remove(units);
    std::filesystem::create_directories(units);
    StorageCondition::Run(
        StorageCondition::Kind::ReadOnly, StorageCondition::Means::Mount, units,
        [&](StorageCondition&) { scheduleTwice(std::errc::read_only_file_system); });
}

// Month, day, hour and minute are padded to two digits, so 8:03 on 5 January becomes 01-05 08:03,
// with the seconds written as 00.
TEST(DesktopNotificationsTimeTest, TimesAreWrittenAsSystemdReadsThem) {
    EXPECT_EQ(DesktopLocalNotifications::FormatTime(ClockDeviceInfo::At(2027, 1, 5, 8, 3)),
              "2027-01-05 08:03:00");
}
