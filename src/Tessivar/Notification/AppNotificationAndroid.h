#pragma once
// The notification service over the platform's local-notification facility, as on Android:
// one channel "channel_id", and the permission asked once, then again only when the platform
// advises it. The desktop build uses it too (it answers as the Android build does).
#include "Tessivar/Notification/IAppNotification.h"

namespace Tessivar::Notification {

class AppNotificationAndroid : public IAppNotification {
public:
    static constexpr const char* REQUESTED_NOTIFICATION_FIRST_TIME =
        "tessivar.notification.android.RequestedNotificationFirstTime";
    static constexpr const char* k_channelId = "channel_id";

    void AddNotification(Engine::LocalDateTime time, const std::string& title,
                         const std::string& content, const std::string& data) override;
    void ClearNotificationEvents() override;
    bool ShouldRequestPermission() override;
    Engine::Task RequestPermission(std::function<void(bool granted)> onCompleted) override;
    bool IsPermissionGranted() override;
};

} // namespace Tessivar::Notification
