/*
 * Sorts screens into tablet, phone or unknown, with fixed numeric values.
 */
#pragma once

namespace Halvane::Quillory {

enum class DeviceScreenType { Tablet = 0, Phone = 1, Unknown = 2 };

} // namespace Halvane::Quillory
