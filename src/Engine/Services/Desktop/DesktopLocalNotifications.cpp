/*
 * Keeps the notification schedule in memory and mirrors it to a JSON file and to systemd user
 * timers. The constructor loads the file; registering a channel, scheduling and cancelling alter
 * the lists and go through Changed, which gathers a burst into one Save followed by one
 * SyncTimers. Each timer runs the helper with the schedule file's path and a notification id, and
 * PostScheduled looks that id up in the loaded schedule and shows it with notify-send. The file is
 * saved before the timers are replaced, so a timer that fires at once finds its entry there.
 */
#include "Engine/Services/Desktop/DesktopLocalNotifications.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThreadDispatcher.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/Desktop/ChildProcess.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Engine {

namespace {

using Json = nlohmann::json;

// The answer is known when the object is made, since no dialog is waited for, so the status never
// changes afterwards.
class PermissionAnswer : public NotificationPermissionRequest {
public:
    explicit PermissionAnswer(NotificationPermission status) : m_status(status) {}
    NotificationPermission Status() const override { return m_status; }

private:
    NotificationPermission m_status;
};

// Reads back what FormatTime writes; the two must change together. All six numbers are required,
// so empty text or a missing seconds field fails, and so does a day that does not exist, such as
// 2025-02-30. On failure the caller's time is left untouched.
bool ParseTime(const std::string& text, LocalDateTime& time) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6)
        return false;
    std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(unsigned(mo)),
                                     std::chrono::day(unsigned(d))};
    if (!date.ok())
        return false;
    time = std::chrono::local_days(date) + std::chrono::hours(h) + std::chrono::minutes(mi) +
           std::chrono::seconds(s);
    return true;
}

// Compares with the same names that Save writes. A value missing from this list would be read back
// as NotRequested, as an empty or unknown name is.
NotificationPermission PermissionNamed(const std::string& name) {
    for (auto p : {NotificationPermission::NotRequested, NotificationPermission::Allowed,
                   NotificationPermission::Denied, NotificationPermission::DeniedDontAskAgain,
                   NotificationPermission::RequestPending, NotificationPermission::BlockedForApp})
        if (name == NotificationPermissionName(p))
            return p;
    return NotificationPermission::NotRequested;
}

// The folder of this program, where the helper program is installed beside it.
std::filesystem::path OwnFolder() {
    std::error_code error;
    // On Linux this link points to the running executable, whatever the working directory is. If
    // it cannot be read, the empty folder leaves the helper as a bare program name.
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

// A systemd unit file's word: quoted, with the characters systemd treats specially escaped.
std::string UnitWord(const std::string& word) {
    // systemd expands % specifiers and $ variables in a command line, so both are doubled, while
    // quotes and backslashes get a backslash. The word 50% "$x" becomes "50%% \"$$x\"".
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%';
        if (c == '$')
            quoted += '$';
        quoted += c;
    }
    return quoted + "\"";
}

class SystemdUserTimers : public UserTimers {
public:
    // The unit folder is shared with other programs; this prefix is how Replace tells its own
    // units apart. Units written under a different prefix would no longer be found or removed.
    static constexpr const char* k_prefix = "quillory-notification-";

    bool Available() const override {
        // Asking starts a process, so the answer is kept for the life of the object. A systemctl
        // that cannot be started gives -1 and counts as unavailable.
        if (!m_checked) {
            m_available = RunProcess({"systemctl", "--user", "show-environment"}) == 0;
            m_checked = true;
        }
        return m_available;
    }

    // Works in a fixed order: stop the old timers, delete their files, write the new ones, let
    // systemd reload, then start them. With no timers given, it ends after the reload and only the
    // removal has taken place.
    void Replace(const std::vector<Timer>& timers) override {
        const std::filesystem::path folder = UnitFolder();
        // Tested before anything is stopped, so a folder that cannot be written leaves the present
        // timers as they are.
        if (const std::error_code error = FolderError(folder)) {
            CannotWrite(folder, error);
            return;
        }
        std::error_code error;
        std::vector<std::string> old;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            std::string name = entry.path().filename().string();
            if (name.starts_with(k_prefix) && name.ends_with(".timer"))
                old.push_back(name);
        }
        if (!old.empty()) {
            // Disabling takes away the links that start the timers at login, and --now also stops
            // those that are waiting. This comes before the deletion, while systemctl can still
            // find the unit files.
            std::vector<std::string> disable{"systemctl", "--user", "disable", "--now"};
            disable.insert(disable.end(), old.begin(), old.end());
            RunProcess(disable);
        }
        // This pass goes by the prefix alone, so it removes the .service files along with the
        // .timer files.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().filename().string().starts_with(k_prefix))
                std::filesystem::remove(entry.path(), error);
        std::vector<std::string> enable{"systemctl", "--user", "enable", "--now"};
        for (const auto& timer : timers) {
            // A timer starts the service of the same name unless told otherwise, so the pair must
            // share this stem: id 7 gives quillory-notification-7.timer and
            // quillory-notification-7.service.
            std::string unit = k_prefix + timer.name;
            std::ostringstream schedule, service;
            // OnCalendar accepts the text of FormatTime as local time. AccuracySec is set because
            // systemd may otherwise delay a timer by up to a minute, and WantedBy is what enable
            // needs to make its link.
            schedule
                << "[Unit]\nDescription=Quillory: a verse for the evening\n\n[Timer]\nOnCalendar="
                << DesktopLocalNotifications::FormatTime(timer.when)
                << "\nAccuracySec=1s\n\n[Install]\nWantedBy=timers.target\n";
            std::string command;
            for (const auto& word : timer.command)
                command += (command.empty() ? "" : " ") + UnitWord(word);
            service << "[Unit]\nDescription=Quillory: a verse for the evening\n\n[Service]\nType="
                       "oneshot\nExecStart="
                    << command << "\n";
            if (!WriteUnit(folder / (unit + ".timer"), schedule.str()) ||
                !WriteUnit(folder / (unit + ".service"), service.str())) {
                CannotWrite(folder, {errno, std::generic_category()});
                return;
            }
            enable.push_back(unit + ".timer");
        }
        // systemd must read the folder again before it can start the new units, and also to forget
        // deleted ones, so this runs even when no timer is left.
        RunProcess({"systemctl", "--user", "daemon-reload"});
        // An enable command without unit names would be an error, hence the test for an empty
        // list.
        if (!timers.empty() && RunProcess(enable) != 0)
            Log::Warning("notifications: the user timers could not be started");
    }

private:
    static std::filesystem::path UnitFolder() {
        // An empty XDG_CONFIG_HOME counts as unset, and then .config in the home folder is used.
        const char* config = std::getenv("XDG_CONFIG_HOME");
        const char* home = std::getenv("HOME");
        std::filesystem::path base = config && *config ? config
                                     : home            ? std::filesystem::path(home) / ".config"
                                                       : std::filesystem::path(".config");
        return base / "systemd" / "user";
    }

    // Why no unit file can be written into the folder, or no error.
    static std::error_code FolderError(const std::filesystem::path& folder) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // Covers a path that exists but is something other than a folder.
        if (!error && !std::filesystem::is_directory(folder, error))
            error = std::make_error_code(std::errc::not_a_directory);
        if (!error && access(folder.c_str(), W_OK) != 0)
            error = {errno, std::generic_category()};
        return error;
    }

    static bool WriteUnit(const std::filesystem::path& file, const std::string& text) {
        std::ofstream out(file);
        out << text;
        // Closing flushes the buffered text, so a failure such as a full disk shows only now; the
        // stream is tested after it for that reason.
        out.close();
        return bool(out);
    }

    // Said once: the schedule itself is kept, and every start replaces the timers again.
    void CannotWrite(const std::filesystem::path& folder, const std::error_code& error) {
        if (std::exchange(m_toldFolder, true))
            return;
        Log::Warning("notifications: the timer folder " + folder.string() + " cannot be written (" +
                     error.message() +
                     "); the schedule is kept, but no notification is shown while the game is "
                     "closed");
    }

    mutable bool m_checked = false;
    mutable bool m_available = false;
    bool m_toldFolder = false;
};

class NotifySendPoster : public NotificationPoster {
public:
    bool Available() const override {
        if (!m_checked) {
            // Asking for the version shows no notification; it only tells whether notify-send can
            // be run here.
            m_available = RunProcess({"notify-send", "--version"}) == 0;
            m_checked = true;
        }
        return m_available;
    }
    bool Post(const std::string& title, const std::string& body) override {
        // The "--" ends the options, so a title that begins with a dash is still taken as text.
        return RunProcess({"notify-send", "--app-name=Quillory", "--", title, body}) == 0;
    }

private:
    mutable bool m_checked = false;
    mutable bool m_available = false;
};

} // namespace

std::unique_ptr<UserTimers> MakeSystemdUserTimers() {
    return std::make_unique<SystemdUserTimers>();
}

std::unique_ptr<NotificationPoster> MakeNotifySendPoster() {
    return std::make_unique<NotifySendPoster>();
}

std::unique_ptr<LocalNotifications> LocalNotifications::CreateDefault() {
    return std::make_unique<DesktopLocalNotifications>(
        DesktopLocalNotifications::DefaultScheduleFile(), MakeSystemdUserTimers(),
        MakeNotifySendPoster(), OwnFolder() / "quillory-notify");
}

DesktopLocalNotifications::DesktopLocalNotifications(std::filesystem::path scheduleFile,
                                                     std::unique_ptr<UserTimers> timers,
                                                     std::unique_ptr<NotificationPoster> poster,
                                                     std::filesystem::path helper)
    : m_file(std::move(scheduleFile)), m_timers(std::move(timers)), m_poster(std::move(poster)),
      m_helper(std::move(helper)) {
    // Loading leaves the timers alone; they are replaced at the next change. The helper can
    // therefore open the schedule without disturbing them.
    Load();
}

std::filesystem::path DesktopLocalNotifications::DefaultScheduleFile() {
    return DeviceInfo::Instance().PersistentDataPath() / "notifications.json";
}

std::string DesktopLocalNotifications::FormatTime(LocalDateTime time) {
    // Splits the time into a whole day and the rest within it; fractions of a second are cut off,
    // so 20:10:00.9 is written as 20:10:00.
    auto day = std::chrono::floor<std::chrono::days>(time);
    std::chrono::year_month_day date(day);
    std::chrono::hh_mm_ss clock(std::chrono::floor<std::chrono::seconds>(time - day));
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()));
    return text;
}

void DesktopLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto same = [&](const NotificationChannel& c) {
        return c.id == channel.id && c.name == channel.name &&
               c.description == channel.description && c.importance == channel.importance &&
               c.lockScreenVisibility == channel.lockScreenVisibility;
    };
    if (std::any_of(m_channels.begin(), m_channels.end(), same))
        return; // registered again before every notification: nothing changes
    // A channel with a known id but other settings replaces the old entry and moves to the end of
    // the list.
    std::erase_if(m_channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
    m_channels.push_back(channel);
    Changed();
}

int DesktopLocalNotifications::Schedule(const LocalNotification& notification,
                                        const std::string& channelId) {
    // The counter is saved with the schedule and is not reset by cancelling, so an id is not
    // handed out again after a clear. A late timer with an old id then finds nothing instead of
    // showing another notification.
    int id = m_nextId++;
    m_scheduled.push_back({id, channelId, notification});
    Changed();
    return id;
}

void DesktopLocalNotifications::CancelAllScheduled() {
    m_scheduled.clear();
    Changed();
}

std::shared_ptr<const NotificationPermissionRequest>
DesktopLocalNotifications::RequestPermission() {
    // Determined afresh at each request; without a poster the answer is Denied.
    m_permission = m_poster && m_poster->Available() ? NotificationPermission::Allowed
                                                     : NotificationPermission::Denied;
    // Saved directly instead of through Changed, because the timers do not depend on the
    // permission.
    Save();
    return std::make_shared<PermissionAnswer>(m_permission);
}

// Showing a notification does not remove it from the schedule.
bool DesktopLocalNotifications::PostScheduled(int id) {
    for (const auto& entry : m_scheduled)
        if (entry.id == id)
            return m_poster && m_poster->Post(entry.notification.title, entry.notification.text);
    return false;
}

void DesktopLocalNotifications::Load() {
    // With no file yet, the members keep their defaults: no entries, ids from 1 and a permission
    // not requested.
    std::ifstream in(m_file);
    if (!in)
        return;
    try {
        // Broken JSON throws here, and a value of the wrong type throws in the reads below; both
        // end in the catch. A key that is merely absent takes its default.
        Json json = Json::parse(in);
        m_permission = PermissionNamed(json.value("permission", std::string()));
        m_nextId = json.value("nextId", 1);
        for (const auto& c : json.value("channels", Json::array()))
            m_channels.push_back({c.value("id", ""), c.value("name", ""),
                                  c.value("description", ""), c.value("importance", 3),
                                  c.value("lockScreenVisibility", 0)});
        for (const auto& n : json.value("scheduled", Json::array())) {
            ScheduledNotification entry{
                n.value("id", 0),
                n.value("channel", ""),
                {n.value("title", ""), n.value("text", ""), {}, n.value("data", "")}};
            // An entry whose time cannot be read is dropped by itself, and the others are kept.
            if (ParseTime(n.value("fireTime", ""), entry.notification.fireTime))
                m_scheduled.push_back(std::move(entry));
        }
    } catch (const std::exception& e) {
        // A damaged schedule is started afresh; the next start schedules again.
        Log::Warning(std::string("notifications: the schedule could not be read: ") + e.what());
        // The loops may have filled part of the lists before the exception, so both are emptied. A
        // permission and next id already read are kept.
        m_channels.clear();
        m_scheduled.clear();
    }
}

void DesktopLocalNotifications::Changed() {
    // Clearing and scheduling come in bursts: the file and the timers follow once, at the next
    // frame (at once when no frame loop runs).
    if (!Runtime::Exists()) {
        Save();
        SyncTimers();
        return;
    }
    // Five Schedule calls in a row post one task, which then sees all five entries.
    if (m_syncPosted)
        return;
    m_syncPosted = true;
    // The task may outlive this object. The weak pointer expires when m_alive is destroyed with
    // it, and it is tested before any member is touched.
    MainThreadDispatcher::Post([this, alive = std::weak_ptr<bool>(m_alive)] {
        if (alive.expired())
            return;
        // Cleared before the work starts, so a later change posts a new task.
        m_syncPosted = false;
        Save();
        SyncTimers();
    });
}

void DesktopLocalNotifications::SyncTimers() {
    // An object made without timers, as in the helper, leaves the installed ones untouched.
    if (!m_timers || !m_timers->Available())
        return;
    std::vector<UserTimers::Timer> timers;
    // The id serves twice: as the unit's unique name and as the argument by which the helper finds
    // the entry. The file's path goes along so that the helper reads this same schedule.
    for (const auto& entry : m_scheduled)
        timers.push_back({std::to_string(entry.id),
                          entry.notification.fireTime,
                          {m_helper.string(), m_file.string(), std::to_string(entry.id)}});
    m_timers->Replace(timers);
}

// The keys here must match those Load asks for; a renamed key would silently read back as its
// default.
void DesktopLocalNotifications::Save() const {
    Json json;
    json["permission"] = NotificationPermissionName(m_permission);
    json["nextId"] = m_nextId;
    json["channels"] = Json::array();
    for (const auto& c : m_channels)
        json["channels"].push_back({{"id", c.id},
                                    {"name", c.name},
                                    {"description", c.description},
                                    {"importance", c.importance},
                                    {"lockScreenVisibility", c.lockScreenVisibility}});
    json["scheduled"] = Json::array();
    for (const auto& n : m_scheduled)
        json["scheduled"].push_back({{"id", n.id},
                                     {"channel", n.channelId},
                                     {"title", n.notification.title},
                                     {"text", n.notification.text},
                                     {"fireTime", FormatTime(n.notification.fireTime)},
                                     {"data", n.notification.intentData}});
    // Written beside and renamed, so a crash never leaves half a schedule.
    std::error_code error;
    std::filesystem::create_directories(m_file.parent_path(), error);
    std::filesystem::path temporary = m_file;
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // replaces the old file in a single step.
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename, so the text has been handed over by
        // then. If the stream has failed, the return leaves the previous schedule file in place.
        std::ofstream out(temporary, std::ios::trunc);
        out << json.dump(2);
        if (!out) {
            Log::Warning("notifications: the schedule could not be written");
            return;
        }
    }
    std::filesystem::rename(temporary, m_file, error);
    if (error)
        Log::Warning("notifications: the schedule could not be written: " + error.message());
}

} // namespace Engine
