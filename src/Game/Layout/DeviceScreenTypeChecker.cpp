/*
 * Classifies the screen from its pixel size and dpi; the answer is cached in a static, where
 * Unknown doubles as "not detected yet", so a failure leaves the next call to retry.
 */
#include "Game/Layout/DeviceScreenTypeChecker.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/DeviceInfo.h"

#include <algorithm>
#include <cmath>

namespace Halvane::Quillory {

DeviceScreenType DeviceScreenTypeChecker::GetDeviceScreenType() {
    if (type == DeviceScreenType::Unknown) {
        try {
            type = Detect();
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
            return DeviceScreenType::Unknown;
        }
    }
    return type;
}

DeviceScreenType DeviceScreenTypeChecker::Detect() {
    const auto& device = Engine::DeviceInfo::Instance();
    const int width = int(device.ScreenSize().x);
    const int height = int(device.ScreenSize().y);
    const int longSide = std::max(width, height);
    const int shortSide = std::max(std::min(width, height), 1);
    const float dpi = device.Dpi();
    const float diagonal = std::hypot(width / dpi, height / dpi);
    // The integer division gives 1 while the long side is under twice the short one: 2048 x 1536
    // at 264 dpi is 9.7 inches with quotient 1, a tablet.
    return diagonal > 6.5f && longSide / shortSide == 1 ? DeviceScreenType::Tablet
                                                        : DeviceScreenType::Phone;
}

} // namespace Halvane::Quillory
