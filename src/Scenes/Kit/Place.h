#pragma once
// Where an object sits in its parent: the one way templates place rectangles. Every distance is
// in canvas units, x to the right and y DOWNWARDS, measured from the parent's edge that the
// factory names; no template writes anchors, pivots or sizeDelta itself.
//
//   Place::Rect(48, 192, 984, 320)     top-left corner 48 right and 192 down, 984 × 320
//   Place::TopRight(24, 24, 180, 112)  top-right corner 24 left of and 24 below the parent's
//   Place::BottomLeft / BottomRight    the same from the lower corners, y upwards from there
//   Place::Centred(540, 102, 108, 108) centred on a point given from the top left
//   Place::Middle(0, 200, 560, 160)    centred in the parent, moved 200 down, 560 × 160
//   Place::MiddleLeft(24, 150, 48)     24 right of the left edge, centred in the height
//   Place::Fill()                      the whole parent; Fill(48) keeps 48 free on every side
//   Place::Top(58, 88)                 a full-width band 58 below the top edge, 88 tall
//   Place::Bottom(120, 156, 48)        a full-width band whose lower edge is 120 above the
//                                      parent's bottom, 156 tall, 48 free at both sides
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"

namespace Engine {
class RectTransform;
}

namespace Halvane::Quillory {

struct Place {
    Engine::Vector2 anchorMin{0, 1};
    Engine::Vector2 anchorMax{0, 1};
    Engine::Vector2 pivot{0, 1};
    Engine::Vector2 anchoredPosition{0, 0};
    Engine::Vector2 sizeDelta{0, 0};

    static Place Rect(float x, float y, float width, float height);
    static Place Rect(const Engine::Rect& r) { return Rect(r.x, r.y, r.width, r.height); }
    static Place TopRight(float x, float y, float width, float height);
    static Place BottomLeft(float x, float y, float width, float height);
    static Place BottomRight(float x, float y, float width, float height);
    static Place Centred(float x, float y, float width, float height);
    static Place Middle(float dx, float dy, float width, float height);
    // x right of the parent's left edge, centred between its top and bottom.
    static Place MiddleLeft(float x, float width, float height);
    static Place Fill(float inset = 0) { return Fill(inset, inset, inset, inset); }
    static Place Fill(float left, float top, float right, float bottom);
    static Place Top(float y, float height, float side = 0);
    static Place Bottom(float y, float height, float side = 0);

    void ApplyTo(Engine::RectTransform& transform) const;
};

} // namespace Halvane::Quillory
