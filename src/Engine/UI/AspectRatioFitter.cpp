/*
 * Holds a rect transform to a width-to-height ratio, once on enabling and again in each vertical
 * layout step while registered with the layout system.
 */
#include "Engine/UI/AspectRatioFitter.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/LayoutSystem.h"

#include <cmath>

namespace Engine {

void AspectRatioFitter::OnEnable() {
    LayoutSystem::Register(this);
    UpdateRect();
}

void AspectRatioFitter::OnDisable() {
    LayoutSystem::Unregister(this);
}

void AspectRatioFitter::UpdateRect() {
    // A ratio of zero, below zero or NaN has no rectangle to give.
    if (!(aspectRatio > 0) || !std::isfinite(aspectRatio))
        return;
    RectTransform& t = Transform();
    Vector2 size = t.LocalRect().Size();
    switch (aspectMode) {
    case Mode::None:
        return;
    case Mode::WidthControlsHeight:
        t.SetSizeWithCurrentAnchors(false, size.x / aspectRatio);
        return;
    case Mode::HeightControlsWidth:
        t.SetSizeWithCurrentAnchors(true, size.y * aspectRatio);
        return;
    case Mode::FitInParent:
    case Mode::EnvelopeParent: {
        Vector2 parent = t.ParentRect().Size();
        // With anchors stretched over the parent, sizeDelta is the difference from the parent's
        // size, so zero means the same size.
        t.anchorMin = {0, 0};
        t.anchorMax = {1, 1};
        t.anchoredPosition = {0, 0};
        t.sizeDelta = {0, 0};
        bool widthLimits = parent.y * aspectRatio < parent.x;
        // In a 200 × 100 parent at ratio 1, fitting takes 100 - 200 = -100 in x, giving 100 × 100;
        // enveloping adds 200 - 100 = 100 in y, giving 200 × 200.
        if (widthLimits == (aspectMode == Mode::FitInParent))
            t.sizeDelta.x = parent.y * aspectRatio - parent.x;
        else
            t.sizeDelta.y = parent.x / aspectRatio - parent.y;
        return;
    }
    }
}

} // namespace Engine
