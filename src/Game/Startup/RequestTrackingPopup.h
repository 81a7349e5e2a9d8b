#pragma once
// Explains tracking before the operating system's consent dialog, on the platforms that have
// one; the start-up sequence asks when it closes. No behaviour of its own.
#include "Game/Shell/DefaultPopup.h"

namespace Halvane::Quillory {

class RequestTrackingPopup : public DefaultPopup<RequestTrackingPopup> {
public:
    using DefaultPopup::DefaultPopup;
};

} // namespace Halvane::Quillory
