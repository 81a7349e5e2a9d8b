#pragma once
// The game scene's start-up sequence, one step after the other: the interface language (first
// start only), tracking consent, the permission to post notifications and the daily
// notifications, then the background music.
#include "Engine/Core/Component.h"
#include "Engine/Tasks/Task.h"
#include "Game/Startup/Quote.h"

#include <vector>

namespace Halvane::Quillory {

class AppStarter : public Engine::Component {
public:
    static constexpr int k_maxNotifications = 24;
    static constexpr int k_notificationHour = 20;
    static constexpr int k_notificationMinute = 10;

    // (Re)schedules the daily verse notifications: up to 24 days at 20:10 local time, each with
    // the verse of that day's daily puzzle. Without verses nothing changes.
    static void SetNotifications();

protected:
    void Start() override;

private:
    // The daily pool of the player's translation, as quotations; while its levels are not to
    // be had, the quotations of the interface language.
    static std::vector<Quote> DailyQuotes();
    Engine::Task Run();
};

} // namespace Halvane::Quillory
