#pragma once
// One walk over a canvas's active subtree, parents before children in drawing order, that
// works out each object's rectangle and world transform from its parent's (so a frame costs one
// visit per object) together with what its ancestors impose: clipping, alpha, interactability
// and raycast blocking. Drawing, raycasts and tests use it.
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Math/Affine2D.h"
#include "Engine/Math/Rect.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasElements.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectMask.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {

struct CanvasNode {
    Object* object = nullptr;
    Rect rect;      // local space
    Affine2D world; // local to world
    std::optional<Rect> clip;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    float canvasScale = 1;
    Graphic* graphic = nullptr; // the object's live graphic, if any
};

namespace detail {

inline Rect WorldBounds(const Affine2D& m, const Rect& r) {
    return Rect::Around({m.Apply(r.Min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.Max()),
                         m.Apply({r.x + r.width, r.y})});
}

inline Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

inline bool IsFinite(const Affine2D& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

template <class Visit>
void WalkObject(Object& object, const Rect& parentRect, const Affine2D& parentWorld,
                CanvasNode node, Visit& visit) {
    const RectTransform& t = object.Transform();
    node.object = &object;
    node.rect = t.LocalRectIn(parentRect);
    node.world = parentWorld * t.LocalToParentIn(parentRect);
    // A NaN anywhere would only spread: such a subtree is neither drawn nor hit.
    if (!IsFinite(node.world) || !std::isfinite(node.rect.width) ||
        !std::isfinite(node.rect.height))
        return;
    node.graphic = nullptr;
    if (const CanvasElements::Entry* e = CanvasElements::Find(&object)) {
        node.graphic = e->graphic;
        if (const CanvasGroup* group = e->group) {
            node.alpha *= group->alpha;
            node.interactable = node.interactable && group->interactable;
            node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        }
        if (e->mask) {
            Rect bounds = WorldBounds(node.world, node.rect);
            node.clip = node.clip ? Intersect(*node.clip, bounds) : bounds;
        }
    }
    visit(node);
    for (const auto& child : object.Children())
        if (child->ActiveInHierarchy())
            WalkObject(*child, node.rect, node.world, node, visit);
}

} // namespace detail

template <class Visit> void WalkCanvas(Canvas& canvas, Visit&& visit) {
    Object& object = *canvas.GetObject();
    const RectTransform& t = object.Transform();
    Affine2D parentWorld;
    if (auto* parent = t.ParentTransform())
        parentWorld = parent->LocalToWorld();
    CanvasNode root;
    root.canvasScale = canvas.ScaleFactor();
    detail::WalkObject(object, t.ParentRect(), parentWorld, root, visit);
}

} // namespace Engine
