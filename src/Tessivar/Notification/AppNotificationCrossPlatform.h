#pragma once
// The notification service of the running platform, made on first use and kept. This build
// behaves as the Android build: it is always an AppNotificationAndroid.
#include "Tessivar/Notification/IAppNotification.h"

#include <memory>

namespace Tessivar::Notification {

class AppNotificationCrossPlatform {
public:
    static IAppNotification& Instance();

private:
    static inline std::unique_ptr<IAppNotification> m_instance;
};

} // namespace Tessivar::Notification
