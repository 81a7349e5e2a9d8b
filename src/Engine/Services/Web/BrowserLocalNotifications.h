#pragma once
// Local notifications in a browser page, through the Web Notifications API: a notification is
// shown at its time while the page is open (a page cannot wake up once closed, and without a
// secure context the browser offers no notifications at all: the permission then reads as blocked).
// The schedule lives as long as the page.
#include "Engine/Services/LocalNotifications.h"

#include <map>

namespace Engine {

class BrowserLocalNotifications : public LocalNotifications {
public:
    ~BrowserLocalNotifications() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAllDisplayed() override;
    void CancelAllScheduled() override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Scheduled() const override;
    NotificationPermission Permission() const override;
    bool ShouldShowRationale() const override { return false; }
    std::shared_ptr<const NotificationPermissionRequest> RequestPermission() override;

private:
    std::map<std::string, NotificationChannel> m_channels;
    std::map<int, ScheduledNotification> m_scheduled;
    int m_nextId = 1;
};

} // namespace Engine
