#pragma once
// Local notifications on a desktop. The schedule (channels, notifications, the permission) is
// kept in a JSON file in the data folder. So that a notification reaches the player at its time
// even when the game is closed, every scheduled notification is also a timer of the desktop's
// per-user timer facility (systemd user timers where the machine has them), which runs the
// helper program quillory-notify; the helper posts it through the desktop's notification
// service. The timers are replaced whenever the schedule changes and removed when it is
// cleared. Without a timer facility the schedule is kept, but nothing is shown while the game is
// closed.
#include "Engine/Services/LocalNotifications.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Runs a command at a local date and time, whether the game runs or not.
class UserTimers {
public:
    struct Timer {
        std::string name; // unique among this app's timers
        LocalDateTime when;
        std::vector<std::string> command;
    };
    virtual ~UserTimers() = default;
    virtual bool Available() const = 0;
    // Every timer of this app becomes one of these (none: all are removed).
    virtual void Replace(const std::vector<Timer>& timers) = 0;
};

// Shows a notification through the desktop's notification service now.
class NotificationPoster {
public:
    virtual ~NotificationPoster() = default;
    virtual bool Available() const = 0;
    virtual bool Post(const std::string& title, const std::string& body) = 0;
};

// systemd user timers: unit files in the user's systemd folder, started with systemctl --user.
std::unique_ptr<UserTimers> MakeSystemdUserTimers();
// notify-send, which talks to the desktop's notification service.
std::unique_ptr<NotificationPoster> MakeNotifySendPoster();

class DesktopLocalNotifications : public LocalNotifications {
public:
    // timers may be none (the helper program posts and schedules nothing); helper is the
    // program the timers run.
    DesktopLocalNotifications(std::filesystem::path scheduleFile,
                              std::unique_ptr<UserTimers> timers,
                              std::unique_ptr<NotificationPoster> poster,
                              std::filesystem::path helper);

    // "notifications.json" in the persistent data folder.
    static std::filesystem::path DefaultScheduleFile();

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification, const std::string& channelId) override;
    // The desktop keeps no handle on what it showed: shown notifications stay until the player
    // closes them.
    void CancelAllDisplayed() override {}
    void CancelAllScheduled() override;
    void CancelAll() override { CancelAllScheduled(); }
    std::vector<ScheduledNotification> Scheduled() const override { return m_scheduled; }

    NotificationPermission Permission() const override { return m_permission; }
    bool ShouldShowRationale() const override { return false; }
    // There is no dialog on a desktop: allowed where a notification service can be reached.
    std::shared_ptr<const NotificationPermissionRequest> RequestPermission() override;

    // Shows the scheduled notification with this id now (the helper's work); false when there
    // is none or it could not be shown.
    bool PostScheduled(int id);

    // Date and time as the schedule file and the timers write them: "2025-05-01 20:10:00".
    static std::string FormatTime(LocalDateTime time);

private:
    void Load();
    void Changed();
    void Save() const;
    void SyncTimers();

    std::filesystem::path m_file;
    std::unique_ptr<UserTimers> m_timers;
    std::unique_ptr<NotificationPoster> m_poster;
    std::filesystem::path m_helper;
    NotificationPermission m_permission = NotificationPermission::NotRequested;
    std::vector<NotificationChannel> m_channels;
    std::vector<ScheduledNotification> m_scheduled;
    int m_nextId = 1;
    bool m_syncPosted = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace Engine
