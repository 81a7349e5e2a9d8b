#pragma once
// The game scene's start-up sequence, one step after the other: the interface language (first
// start only), tracking consent, the permission to post notifications and the daily
// notifications, then the background music.
#include "Engine/Core/Component.h"
#include "Engine/Tasks/Task.h"

namespace Halvane::Quillory {

class AppStarter : public Engine::Component {
public:
    static constexpr int k_maxNotifications = 24;
    static constexpr int k_notificationHour = 20;
    static constexpr int k_notificationMinute = 10;

    // (Re)schedules the daily quotation notifications: up to 24 days at 20:10 local time, each
    // with another quotation of the interface language. Without quotations nothing changes.
    static void SetNotifications();

protected:
    void Start() override;

private:
    Engine::Task Run();
};

} // namespace Halvane::Quillory
