// The notification service as the start-up sequence uses it, over the desktop's facility with a
// fake timer facility and notification service.
#include "Tessivar/Notification/AppNotificationCrossPlatform.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/PreferenceStore.h"
#include "Support/FakeDesktop.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <optional>

using Tessivar::Notification::AppNotificationCrossPlatform;

namespace {

// Members are built in the order they are declared and destroyed in reverse, so the runtime goes
// before the fake facility and the data folder. The constructor body installs the facility once
// all four members exist.
class AppNotificationTest : public ::testing::Test {
protected:
    AppNotificationTest() { facility.Install(); }
    // Runs the permission request as the start-up sequence does: on one of its objects.
    std::optional<bool> Ask() {
        // Stays empty if the callback has not run within the three frames below. A comparison with
        // true or false then fails too, so a missing answer is not mistaken for a refusal.
        std::optional<bool> answer;
        auto* host = Engine::Object::Create("AppStarter")->AddComponent<Engine::Component>();
        Engine::StartTask(host, service.RequestPermission([&](bool granted) { answer = granted; }));
        for (int i = 0; i < 3; ++i)
            runtime.Step(0.1);
        return answer;
    }

    ServiceTests::ServiceTestFolder folder;
    TestSupport::FakeNotificationFacility facility;
    Engine::Runtime runtime;
    Tessivar::Notification::IAppNotification& service = AppNotificationCrossPlatform::Instance();
};

} // namespace

TEST_F(AppNotificationTest, ThePermissionIsAskedOnceAndKeptAcrossRuns) {
    EXPECT_FALSE(service.IsPermissionGranted());
    EXPECT_TRUE(service.ShouldRequestPermission()) << "never asked yet";
    // Capturing starts after the first two queries, so the count below covers the request alone.
    Engine::LogCapture log;
    EXPECT_EQ(Ask(), true);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "[AppNotification] request.Status: Allowed"), 1);
    EXPECT_TRUE(service.IsPermissionGranted());
    EXPECT_FALSE(service.ShouldRequestPermission());

    // The next run reads both back from the data folder.
    ServiceTests::ServiceTestFolder::ResetServices();
    // The reset comes first and the fake is installed again after it. The reference in service was
    // bound before the reset and is used after it, so the reset has to leave that instance in
    // place.
    facility.Install();
    EXPECT_TRUE(service.IsPermissionGranted());
    EXPECT_FALSE(service.ShouldRequestPermission());
}

TEST_F(AppNotificationTest, WithoutANotificationServiceThePermissionIsRefused) {
    facility.poster->available = false;
    EXPECT_EQ(Ask(), false);
    EXPECT_FALSE(service.IsPermissionGranted());
    // Both outcomes end with no further request: here because the desktop gives no such advice, in
    // the test above because permission was granted.
    EXPECT_FALSE(service.ShouldRequestPermission()) << "a desktop never advises asking again";
}

TEST_F(AppNotificationTest, NotificationsGoOnOneChannelAndClearingRemovesThemAndTheirTimers) {
    service.ClearNotificationEvents(); // nothing scheduled: nothing happens
    auto at = TestSupport::ClockDeviceInfo::At(2026, 12, 24, 20, 10);
    // Day offsets 0 to 23 give 24 distinct times, from 24 December 2026 to 16 January 2027.
    for (int k = 0; k < 24; ++k)
        service.AddNotification(at + std::chrono::days(k), "Psalm " + std::to_string(k), "verse",
                                "{}");
    runtime.Step(0.1); // the timers follow at the next frame, once
    auto scheduled = Engine::LocalNotifications::Instance().Scheduled();
    // Stops here on a wrong size, since the loop below would pass without checking anything on an
    // empty list.
    ASSERT_EQ(scheduled.size(), 24u);
    for (const auto& entry : scheduled)
        EXPECT_EQ(entry.channelId, "channel_id");
    EXPECT_EQ(facility.timers->timers.size(), 24u);
    // Twenty-four additions lead to one replacement, so the timers are written as one batch at the
    // frame and not once per notification.
    EXPECT_EQ(facility.timers->replacements, 1);

    service.ClearNotificationEvents();
    // Timers follow the schedule at a frame, so this step is needed before the timer list can be
    // expected to be empty.
    runtime.Step(0.1);
    EXPECT_TRUE(Engine::LocalNotifications::Instance().Scheduled().empty());
    EXPECT_TRUE(facility.timers->timers.empty()) << "cleared notifications leave no timer";
}
