/*
 * Hands out one lazily built service; the null check takes no lock, so first calls must not
 * overlap between threads.
 */
#include "Tessivar/Notification/AppNotificationCrossPlatform.h"

#include "Tessivar/Notification/AppNotificationAndroid.h"

namespace Tessivar::Notification {

IAppNotification& AppNotificationCrossPlatform::Instance() {
    if (!m_instance)
        m_instance = std::make_unique<AppNotificationAndroid>();
    return *m_instance;
}

} // namespace Tessivar::Notification
