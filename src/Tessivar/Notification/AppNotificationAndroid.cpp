/*
 * Schedules and clears local notifications and runs the permission request as a coroutine.
 * Scheduling and clearing swallow platform exceptions after logging them, so callers get no
 * failure signal. ShouldRequestPermission and RequestPermission share a stored preference flag
 * that records a finished request.
 */
#include "Tessivar/Notification/AppNotificationAndroid.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/LocalNotifications.h"
#include "Engine/Services/PreferenceStore.h"

namespace Tessivar::Notification {

namespace {

using Engine::NotificationPermission;

Engine::NotificationChannel Channel() {
    return {AppNotificationAndroid::k_channelId, "Notification Channel", "Reminder notifications",
            3, 0};
}

// The platform's errors are logged and go no further.
template <class F> void Logged(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    }
}

} // namespace

void AppNotificationAndroid::AddNotification(Engine::LocalDateTime time, const std::string& title,
                                             const std::string& content, const std::string& data) {
    Logged([&] {
        auto& platform = Engine::LocalNotifications::Instance();
        // Registered on each call, before Schedule names the same channel id; if registration
        // throws, nothing is scheduled.
        platform.RegisterChannel(Channel());
        platform.Schedule({title, content, time, data}, k_channelId);
    });
}

void AppNotificationAndroid::ClearNotificationEvents() {
    Logged([] {
        auto& platform = Engine::LocalNotifications::Instance();
        platform.CancelAllDisplayed();
        platform.CancelAllScheduled();
        platform.CancelAll();
    });
}

bool AppNotificationAndroid::ShouldRequestPermission() {
    // Until a request has finished, the flag reads 0 and the platform's advice is not consulted.
    if (Engine::PreferenceStore::Instance().GetInt(REQUESTED_NOTIFICATION_FIRST_TIME, 0) == 0)
        return true;
    return Engine::LocalNotifications::Instance().ShouldShowRationale();
}

Engine::Task
AppNotificationAndroid::RequestPermission(std::function<void(bool granted)> onCompleted) {
    auto request = Engine::LocalNotifications::Instance().RequestPermission();
    // Checks once per frame, so the game keeps running while the player decides.
    while (request->Status() == NotificationPermission::RequestPending)
        co_await Engine::NextFrame();
    Engine::Log::Info(std::string("[AppNotification] request.Status: ") +
                      Engine::NotificationPermissionName(request->Status()));
    // The callback runs before the flag is stored: a ShouldRequestPermission call inside it still
    // sees the old value, and an exception from it leaves the flag unset.
    if (onCompleted)
        onCompleted(request->Status() == NotificationPermission::Allowed);
    auto& preferences = Engine::PreferenceStore::Instance();
    preferences.SetInt(REQUESTED_NOTIFICATION_FIRST_TIME, 1);
    preferences.Save();
}

bool AppNotificationAndroid::IsPermissionGranted() {
    return Engine::LocalNotifications::Instance().Permission() == NotificationPermission::Allowed;
}

} // namespace Tessivar::Notification
