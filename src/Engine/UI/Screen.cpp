#include "Engine/UI/Screen.h"

#include "Engine/Core/Runtime.h"

#include <algorithm>

namespace Engine {

Vector2 Screen::Size() {
    return Runtime::Exists() ? Runtime::Current().ScreenSize() : Vector2{};
}

Rect Screen::SafeArea() {
    Vector2 size = Size();
    if (!s_safeArea)
        return {0, 0, size.x, size.y};
    float x0 = std::clamp(s_safeArea->x, 0.0f, size.x);
    float y0 = std::clamp(s_safeArea->y, 0.0f, size.y);
    float x1 = std::clamp(s_safeArea->x + s_safeArea->width, x0, size.x);
    float y1 = std::clamp(s_safeArea->y + s_safeArea->height, y0, size.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace Engine
