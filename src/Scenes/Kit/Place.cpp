/*
 * Turns distances from an edge, corner or middle into anchors, pivot, position and size, which
 * ApplyTo copies to a transform. anchoredPosition counts y upwards, so the factories that measure
 * downwards negate y and the ones that measure from the bottom keep it. Where both anchors are
 * equal, sizeDelta is the size itself; where they lie apart, the rectangle stretches with the
 * parent and sizeDelta is the difference from the parent's size.
 */
#include "Scenes/Kit/Place.h"

#include "Engine/Core/RectTransform.h"

namespace Halvane::Quillory {

Place Place::Rect(float x, float y, float width, float height) {
    return {{0, 1}, {0, 1}, {0, 1}, {x, -y}, {width, height}};
}

Place Place::TopRight(float x, float y, float width, float height) {
    return {{1, 1}, {1, 1}, {1, 1}, {-x, -y}, {width, height}};
}

Place Place::BottomLeft(float x, float y, float width, float height) {
    return {{0, 0}, {0, 0}, {0, 0}, {x, y}, {width, height}};
}

Place Place::BottomRight(float x, float y, float width, float height) {
    return {{1, 0}, {1, 0}, {1, 0}, {-x, y}, {width, height}};
}

Place Place::Centred(float x, float y, float width, float height) {
    return {{0, 1}, {0, 1}, {0.5f, 0.5f}, {x, -y}, {width, height}};
}

Place Place::Middle(float dx, float dy, float width, float height) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {dx, -dy}, {width, height}};
}

Place Place::MiddleLeft(float x, float width, float height) {
    return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {width, height}};
}

// In a parent 984 wide, Fill(136, 0, 300, 0) gives a width of 984 - 436 = 548 and moves the centre
// by -82 to 410, so the edges lie at 136 and 684.
Place Place::Fill(float left, float top, float right, float bottom) {
    return {{0, 0},
            {1, 1},
            {0.5f, 0.5f},
            {(left - right) / 2, (bottom - top) / 2},
            {-(left + right), -(top + bottom)}};
}

Place Place::Top(float y, float height, float side) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {-2 * side, height}};
}

Place Place::Bottom(float y, float height, float side) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, y}, {-2 * side, height}};
}

void Place::ApplyTo(Engine::RectTransform& t) const {
    t.anchorMin = anchorMin;
    t.anchorMax = anchorMax;
    t.pivot = pivot;
    t.anchoredPosition = anchoredPosition;
    t.sizeDelta = sizeDelta;
}

} // namespace Halvane::Quillory
