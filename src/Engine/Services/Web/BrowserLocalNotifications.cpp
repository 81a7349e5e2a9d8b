/*
 * Hands each notification to the page's script with a delay and keeps its own record of what was
 * scheduled. The id given out by Schedule ties the two together, so cancelling has to clear both
 * the script's timers and m_scheduled. Permission is not stored: it is read from the browser at
 * every question, also by the request object that RequestPermission returns.
 */
#include "Engine/Services/Web/BrowserLocalNotifications.h"

#include "Engine/Services/DeviceInfo.h"

namespace Engine {

std::unique_ptr<LocalNotifications> LocalNotifications::CreateDefault() {
    return std::make_unique<BrowserLocalNotifications>();
}

extern "C" {
// BrowserLocalNotifications.js
int quillory_notification_permission();
void quillory_notification_request();
void quillory_notification_schedule(int id, const char* title, const char* text, double delayMs);
void quillory_notification_cancel_scheduled();
void quillory_notification_cancel_shown();
}

namespace {

// Any code other than 0, 1 or 2 reads as blocked.
NotificationPermission BrowserPermission() {
    switch (quillory_notification_permission()) {
    case 0:
        return NotificationPermission::NotRequested;
    case 1:
        return NotificationPermission::Allowed;
    case 2:
        return NotificationPermission::DeniedDontAskAgain;
    default:
        return NotificationPermission::BlockedForApp;
    }
}

// The browser answers the request with a promise; its state is read whenever asked.
class BrowserPermissionRequest : public NotificationPermissionRequest {
public:
    // While the browser still reports that nothing was decided, a request that has been made
    // counts as pending; once the player answers, the next call returns the decision without any
    // callback.
    NotificationPermission Status() const override {
        NotificationPermission now = BrowserPermission();
        return now == NotificationPermission::NotRequested ? NotificationPermission::RequestPending
                                                           : now;
    }
};

} // namespace

// Scheduled notifications end with this object, while those already shown stay on screen.
BrowserLocalNotifications::~BrowserLocalNotifications() {
    quillory_notification_cancel_scheduled();
}

// Registering an id a second time replaces the earlier channel.
void BrowserLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    m_channels[channel.id] = channel;
}

int BrowserLocalNotifications::Schedule(const LocalNotification& notification,
                                        const std::string& channelId) {
    int id = m_nextId++;
    m_scheduled[id] = {id, channelId, notification};
    // The fire time is measured against the device's local clock, so it must be given in local
    // time too. A time already past yields a negative delay, which is passed on unchanged.
    auto delay = notification.fireTime - DeviceInfo::Instance().LocalNow();
    quillory_notification_schedule(id, notification.title.c_str(), notification.text.c_str(),
                                   double(delay.count()));
    return id;
}

void BrowserLocalNotifications::CancelAllDisplayed() {
    quillory_notification_cancel_shown();
}

void BrowserLocalNotifications::CancelAllScheduled() {
    quillory_notification_cancel_scheduled();
    m_scheduled.clear();
}

void BrowserLocalNotifications::CancelAll() {
    CancelAllScheduled();
    CancelAllDisplayed();
}

// The map is sorted by id and ids only grow, so the result is in order of scheduling.
std::vector<ScheduledNotification> BrowserLocalNotifications::Scheduled() const {
    std::vector<ScheduledNotification> all;
    for (const auto& [id, scheduled] : m_scheduled)
        all.push_back(scheduled);
    return all;
}

NotificationPermission BrowserLocalNotifications::Permission() const {
    return BrowserPermission();
}

std::shared_ptr<const NotificationPermissionRequest>
BrowserLocalNotifications::RequestPermission() {
    quillory_notification_request();
    return std::make_shared<BrowserPermissionRequest>();
}

} // namespace Engine
