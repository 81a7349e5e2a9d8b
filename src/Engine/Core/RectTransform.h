#pragma once
// Position and size of an object inside its parent's rectangle.
//
// One anchor formula: the anchors pick a region of the parent's rectangle
// (edge = anchor × parent size); sizeDelta adds to that region's size and anchoredPosition moves
// the pivot from its anchor reference point. The pivot is the point the object rotates and
// scales about. World coordinates are screen pixels, origin bottom left, y up; a top-level
// object's parent rectangle is the screen.
#include "Engine/Core/Component.h"
#include "Engine/Math/Affine2D.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"

#include <array>
#include <cmath>

namespace Engine {

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    float localRotation = 0; // degrees about z, counter-clockwise
    Vector2 localScale{1, 1};

    // This rectangle in its own local space (the pivot at the origin).
    Rect LocalRect() const { return LocalRectIn(ParentRect()); }
    // The same two results for a given parent rectangle, for walks that already know it.
    Rect LocalRectIn(const Rect& parentRect) const;
    Affine2D LocalToParentIn(const Rect& parentRect) const;
    // The parent's local rectangle (the screen for a top-level object).
    Rect ParentRect() const;
    // Local space to the parent's local space, and to the world.
    Affine2D LocalToParent() const { return LocalToParentIn(ParentRect()); }
    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }

    // World position of the pivot; setting it moves anchoredPosition.
    Vector2 Position() const;
    void SetPosition(Vector2 world);
    // The four corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> WorldCorners() const;
    Vector2 WorldScale() const;
    float WorldRotation() const;

    Vector2 ScreenToLocal(Vector2 screen) const { return WorldToLocal().Apply(screen); }
    Vector2 LocalToScreen(Vector2 local) const { return LocalToWorld().Apply(local); }
    // A collapsed (zero or NaN scale) rectangle contains no point.
    bool ContainsScreenPoint(Vector2 screen) const {
        Affine2D m = LocalToWorld();
        float det = m.Determinant();
        return det != 0 && std::isfinite(det) && LocalRect().Contains(m.Inverse().Apply(screen));
    }

    // Stretches to fill the parent (anchors 0..1, no offsets).
    void Stretch();
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    RectTransform* ParentTransform() const;
};

} // namespace Engine
