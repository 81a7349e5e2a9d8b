/*
 * Maps each notification permission to a fixed text.
 */
#include "Engine/Services/LocalNotifications.h"

namespace Engine {

const char* NotificationPermissionName(NotificationPermission permission) {
    switch (permission) {
    case NotificationPermission::NotRequested:
        return "NotRequested";
    case NotificationPermission::Allowed:
        return "Allowed";
    case NotificationPermission::Denied:
        return "Denied";
    case NotificationPermission::DeniedDontAskAgain:
        return "DeniedDontAskAgain";
    case NotificationPermission::RequestPending:
        return "RequestPending";
    // Leaves the switch for the final return, which also covers a value outside the enumeration;
    // the text differs from the enumerator's name.
    case NotificationPermission::BlockedForApp:
        break;
    }
    return "NotificationsBlockedForApp";
}

} // namespace Engine
