/*
 * Derives rectangles and matrices from the anchor fields on demand. Nothing is cached: each world
 * query walks up the parents, so a changed field shows in the next call. ParentRect supplies the
 * rectangle that LocalRectIn and LocalToParentIn work from, and LocalToWorld chains the matrices
 * up to the top-level object. The setters solve the same formulas backwards for anchoredPosition
 * or sizeDelta.
 */
#include "Engine/Core/RectTransform.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"

#include <cmath>

namespace Engine {

RectTransform* RectTransform::ParentTransform() const {
    Object* parent = GetObject()->Parent();
    return parent ? &parent->Transform() : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (auto* parent = ParentTransform())
        return parent->LocalRect();
    Vector2 screen = Runtime::Exists() ? Runtime::Current().ScreenSize() : Vector2{0, 0};
    return {0, 0, screen.x, screen.y};
}

Rect RectTransform::LocalRectIn(const Rect& parent) const {
    // Anchors 0 to 1 in a parent 200 wide with sizeDelta -20 give 180; equal anchors leave
    // sizeDelta as the whole size.
    Vector2 size = (anchorMax - anchorMin).Scale(parent.Size()) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Affine2D RectTransform::LocalToParentIn(const Rect& parent) const {
    // The pivot's reference point is the pivot's share of the anchor region.
    Vector2 anchorReference = parent.Min() + anchorMin.Scale(parent.Size()) +
                              (anchorMax - anchorMin).Scale(pivot).Scale(parent.Size());
    return Affine2D::TRS(anchorReference + anchoredPosition, localRotation, localScale);
}

Affine2D RectTransform::LocalToWorld() const {
    Affine2D local = LocalToParent();
    if (auto* parent = ParentTransform())
        return parent->LocalToWorld() * local;
    return local;
}

Vector2 RectTransform::Position() const {
    return LocalToWorld().Apply({0, 0});
}

void RectTransform::SetPosition(Vector2 world) {
    Affine2D parentToWorld;
    if (auto* parent = ParentTransform())
        parentToWorld = parent->LocalToWorld();
    Vector2 inParent = parentToWorld.Inverse().Apply(world);
    // Both points are in the parent's space, so their difference can be added to anchoredPosition
    // whatever the anchors are.
    Vector2 current = LocalToParent().Apply({0, 0});
    anchoredPosition += inParent - current;
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
    Rect r = LocalRect();
    Affine2D m = LocalToWorld();
    return {m.Apply(r.Min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.Max()),
            m.Apply({r.x + r.width, r.y})};
}

Vector2 RectTransform::WorldScale() const {
    Affine2D m = LocalToWorld();
    // These are axis lengths, so a mirrored scale of -2 reads as 2.
    return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

float RectTransform::WorldRotation() const {
    Affine2D m = LocalToWorld();
    return std::atan2(m.b, m.a) * 180.0f / 3.14159265358979f;
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

// Solves the size formula for sizeDelta: parent width 200, anchors 0 to 0.5 and size 150 give 50.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Vector2 parentSize = ParentRect().Size();
    if (horizontal)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parentSize.x;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parentSize.y;
}

} // namespace Engine
