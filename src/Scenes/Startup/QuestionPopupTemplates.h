#pragma once
// The two questions of the first start: the notification popup and the tracking popup. Each is
// a card with a title, a message and one answer button that closes it; what is asked after it
// closes is the start-up sequence's work.
#include "Game/Startup/RequestNotificationPopup.h"
#include "Game/Startup/RequestTrackingPopup.h"

namespace Halvane::Quillory {

class RequestNotificationPopupTemplate {
public:
    static RequestNotificationPopup* Create(Engine::Object* parent);
};

class RequestTrackingPopupTemplate {
public:
    static RequestTrackingPopup* Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
