#pragma once
// The screen as layout code sees it: its size in pixels (the runtime's screen size) and the
// safe area, the part not covered by notches, rounded corners or system bars. The safe area is
// the one set here if any, else the installed device information service's, else the whole
// screen.
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"

#include <optional>

namespace Engine {

class Screen {
public:
    static Vector2 Size();
    // Pixels, origin bottom left, y up; clipped to the screen.
    static Rect SafeArea();
    static void SetSafeArea(std::optional<Rect> safeArea) { s_safeArea = safeArea; }

private:
    static inline std::optional<Rect> s_safeArea;
};

} // namespace Engine
