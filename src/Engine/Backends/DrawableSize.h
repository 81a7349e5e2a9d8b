#pragma once
// A window's two sizes: its drawable's in pixels, at which every frame is laid out and drawn,
// and the window's own in points, in which the desktop places it and the pointer moves. On a
// high-DPI display a point is more than one pixel (two at 200 %, one and a half at 150 %);
// drawing at the points' size and stretching the frame would blur it.
#include "Engine/Math/Vector2.h"

namespace Engine {

struct DrawableSize {
    Vector2 pixels;
    Vector2 points;

    // A place in the window's points (origin at the top left) in screen pixels (origin at the
    // bottom left, y up). A window without points yet counts one pixel a point.
    Vector2 ToScreen(Vector2 point) const {
        const float kx = points.x > 0 ? pixels.x / points.x : 1;
        const float ky = points.y > 0 ? pixels.y / points.y : 1;
        return {point.x * kx, pixels.y - point.y * ky};
    }
};

} // namespace Engine
