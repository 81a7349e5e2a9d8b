#pragma once
// A grid position (x = row from the top, y = column from the left) or a step between cells.
namespace Halvane::Quillory {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int operator+(Vector2Int other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2Int operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vector2Int&) const = default;
};

} // namespace Halvane::Quillory
