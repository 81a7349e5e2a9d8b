#pragma once
// Explains the daily verse notifications before the platform asks for the permission to post
// them; the start-up sequence asks when it closes. No behaviour of its own.
#include "Game/Shell/DefaultPopup.h"

namespace Halvane::Quillory {

class RequestNotificationPopup : public DefaultPopup<RequestNotificationPopup> {
public:
    using DefaultPopup::DefaultPopup;
};

} // namespace Halvane::Quillory
