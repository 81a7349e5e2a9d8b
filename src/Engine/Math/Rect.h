#pragma once
#include "Engine/Math/Vector2.h"

#include <algorithm>
#include <array>

namespace Engine {

// An axis-aligned rectangle: position is its bottom-left corner (y up).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;

    // The smallest rectangle that holds the four points, such as a turned rectangle's corners.
    static constexpr Rect Around(const std::array<Vector2, 4>& points) {
        float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
        for (const Vector2& p : points) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

} // namespace Engine
