#pragma once
// Stand-ins for what a test must not touch on the real machine: the per-user timer facility,
// the desktop's notification service, and the wall clock.
#include "Engine/Services/Desktop/DesktopDeviceInfo.h"
#include "Engine/Services/Desktop/DesktopLocalNotifications.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

struct FakeTimers : Engine::UserTimers {
    bool available = true;
    std::vector<Timer> timers; // as last replaced
    int replacements = 0;
    bool Available() const override { return available; }
    void Replace(const std::vector<Timer>& replacing) override {
        timers = replacing;
        ++replacements;
    }
};

struct FakePoster : Engine::NotificationPoster {
    bool available = true;
    std::vector<std::pair<std::string, std::string>> posted;
    bool Available() const override { return available; }
    bool Post(const std::string& title, const std::string& body) override {
        posted.emplace_back(title, body);
        return true;
    }
};

// The desktop's notifications over the fakes, keeping its schedule in the data folder; the
// fakes stay reachable through the pointers.
struct FakeNotificationFacility {
    FakeTimers* timers = nullptr;
    FakePoster* poster = nullptr;

    void Install() {
        auto fakeTimers = std::make_unique<FakeTimers>();
        auto fakePoster = std::make_unique<FakePoster>();
        timers = fakeTimers.get();
        poster = fakePoster.get();
        Engine::LocalNotifications::Install(std::make_unique<Engine::DesktopLocalNotifications>(
            Engine::DesktopLocalNotifications::DefaultScheduleFile(), std::move(fakeTimers),
            std::move(fakePoster), "/opt/quillory/quillory-notify"));
    }
};

// The desktop's device information at a chosen local time.
class ClockDeviceInfo : public Engine::DesktopDeviceInfo {
public:
    explicit ClockDeviceInfo(Engine::LocalDateTime now) : m_now(now) {}
    Engine::LocalDateTime LocalNow() const override { return m_now; }

    static Engine::LocalDateTime At(int year, unsigned month, unsigned day, int hour, int minute) {
        return std::chrono::local_days(std::chrono::year(year) / month / day) +
               std::chrono::hours(hour) + std::chrono::minutes(minute);
    }

private:
    Engine::LocalDateTime m_now;
};

} // namespace TestSupport
