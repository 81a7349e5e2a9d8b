#pragma once
// The daily notifications' service, one implementation per platform: schedule, clear, and ask
// for the permission to post.
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Tasks/Task.h"

#include <functional>
#include <string>

namespace Tessivar::Notification {

class IAppNotification {
public:
    virtual ~IAppNotification() = default;

    // One notification at a local date and time, with its title, body and attached text.
    virtual void AddNotification(Engine::LocalDateTime time, const std::string& title,
                                 const std::string& content, const std::string& data) = 0;
    // Removes every shown and every scheduled notification of the app.
    virtual void ClearNotificationEvents() = 0;
    virtual bool ShouldRequestPermission() = 0;
    // A task for the caller to run on one of its objects; onCompleted(granted) once answered.
    virtual Engine::Task RequestPermission(std::function<void(bool granted)> onCompleted) = 0;
    virtual bool IsPermissionGranted() = 0;
};

} // namespace Tessivar::Notification
