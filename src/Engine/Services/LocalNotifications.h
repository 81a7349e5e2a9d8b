#pragma once
// The platform's local notifications: channels, notifications scheduled for a local date and
// time, cancelling, and the permission to post them. What a phone's notification facility
// offers; the desktop build keeps the schedule in the data folder and shows each notification
// through the desktop's notification service at its time (DesktopLocalNotifications.h).
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/Service.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class NotificationPermission {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    BlockedForApp,
};
const char* NotificationPermissionName(NotificationPermission permission);

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3; // none 0, low 2, default 3, high 4
    int lockScreenVisibility = 0;
};

struct LocalNotification {
    std::string title;
    std::string text;
    LocalDateTime fireTime;
    std::string intentData; // attached text, handed back to the app when the player taps it
};

struct ScheduledNotification {
    int id;
    std::string channelId;
    LocalNotification notification;
};

// The answer to a permission request: pending until the player has answered.
class NotificationPermissionRequest {
public:
    virtual ~NotificationPermissionRequest() = default;
    virtual NotificationPermission Status() const = 0;
};

class LocalNotifications : public Service<LocalNotifications> {
public:
    virtual ~LocalNotifications() = default;
    static std::unique_ptr<LocalNotifications> CreateDefault();

    // One channel per id: registering again replaces it.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The new notification's id.
    virtual int Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;

    virtual NotificationPermission Permission() const = 0;
    // Whether the platform advises explaining before asking again (after a refusal).
    virtual bool ShouldShowRationale() const = 0;
    virtual std::shared_ptr<const NotificationPermissionRequest> RequestPermission() = 0;
};

} // namespace Engine
