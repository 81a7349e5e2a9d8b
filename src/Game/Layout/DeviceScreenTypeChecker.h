#pragma once
// Tells tablets from phones by the screen's diagonal and shape, once per run.
#include "Game/Layout/DeviceScreenType.h"

namespace Halvane::Quillory {

class DeviceScreenTypeChecker {
public:
    // Detected on first use and kept; a failed detection answers Unknown and is tried again.
    static DeviceScreenType GetDeviceScreenType();

    static inline DeviceScreenType type = DeviceScreenType::Unknown;

private:
    // A tablet's diagonal is over 6.5 inches and its long side less than twice its short one.
    static DeviceScreenType Detect();
};

} // namespace Halvane::Quillory
