/*
 * Answers layout queries from the current runtime and the chosen safe area, with a zero size when
 * no runtime exists.
 */
#include "Engine/UI/Screen.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Services/DeviceInfo.h"

#include <algorithm>

namespace Engine {

Vector2 Screen::Size() {
    return Runtime::Exists() ? Runtime::Current().ScreenSize() : Vector2{};
}

Rect Screen::SafeArea() {
    Vector2 size = Size();
    Rect safe{0, 0, size.x, size.y};
    if (s_safeArea)
        safe = *s_safeArea;
    else if (DeviceInfo::IsInstalled())
        safe = DeviceInfo::Instance().SafeArea();
    // The far corner is clamped from the near one up, so width and height never turn negative.
    float x0 = std::clamp(safe.x, 0.0f, size.x);
    float y0 = std::clamp(safe.y, 0.0f, size.y);
    float x1 = std::clamp(safe.x + safe.width, x0, size.x);
    float y1 = std::clamp(safe.y + safe.height, y0, size.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace Engine
