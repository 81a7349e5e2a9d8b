/*
 * Animates a rectangle's properties by handing TweenTo a getter, a setter, an end value and a
 * duration. Plain fields go through TweenField and single components through TweenAxis; uniform
 * scale and world position need accessors of their own. Every duration passes through
 * Motion::MovementSeconds when the tween is made, and a new tween added here must do the same to
 * honour reduced motion.
 */
#include "Engine/Tweens/RectTransformTweens.h"

#include "Engine/Tweens/Motion.h"
#include "Engine/Tweens/Tweens.h"

namespace Engine {

namespace {

// T is deduced from both the field and the end value, so the two must have exactly the same type.
// The accessors keep a plain pointer and must not run once the rectangle is gone.
template <class T>
TweenRef TweenField(RectTransform& rect, T RectTransform::*field, T end, double duration) {
    RectTransform* r = &rect;
    return TweenTo(
        rect, [r, field] { return r->*field; }, [r, field](const T& value) { r->*field = value; },
        end, Motion::MovementSeconds(duration));
}

// One axis of a vector field, the other left as it is at each frame.
TweenRef TweenAxis(RectTransform& rect, Vector2 RectTransform::*field, float Vector2::*axis,
                   float end, double duration) {
    // Only the chosen component is written, so an X and a Y tween can run on one rectangle
    // together. Moving x to 100 from (0, 40) leaves y at 40, or at whatever else sets it
    // meanwhile.
    RectTransform* r = &rect;
    return TweenTo(
        rect, [r, field, axis] { return (r->*field).*axis; },
        [r, field, axis](float value) { (r->*field).*axis = value; }, end,
        Motion::MovementSeconds(duration));
}

} // namespace

TweenRef TweenScale(RectTransform& rect, float end, double duration) {
    RectTransform* r = &rect;
    // The start is read from x alone and each write sets both axes. A rectangle scaled (1, 2) and
    // sent to 3 therefore has its y follow x up from 1, not from 2; the vector overload keeps the
    // axes apart.
    return TweenTo(
        rect, [r] { return r->localScale.x; },
        [r](float scale) {
            r->localScale = {scale, scale};
        },
        end, Motion::MovementSeconds(duration));
}

TweenRef TweenScale(RectTransform& rect, Vector2 end, double duration) {
    return TweenField(rect, &RectTransform::localScale, end, duration);
}

TweenRef TweenAnchoredPosition(RectTransform& rect, Vector2 end, double duration) {
    return TweenField(rect, &RectTransform::anchoredPosition, end, duration);
}

TweenRef TweenAnchoredPositionX(RectTransform& rect, float end, double duration) {
    return TweenAxis(rect, &RectTransform::anchoredPosition, &Vector2::x, end, duration);
}

TweenRef TweenAnchoredPositionY(RectTransform& rect, float end, double duration) {
    return TweenAxis(rect, &RectTransform::anchoredPosition, &Vector2::y, end, duration);
}

TweenRef TweenPosition(RectTransform& rect, Vector2 end, double duration) {
    RectTransform* r = &rect;
    // Position is reached through a getter and setter rather than a field, so TweenField cannot
    // serve here.
    return TweenTo(
        rect, [r] { return r->Position(); }, [r](Vector2 world) { r->SetPosition(world); }, end,
        Motion::MovementSeconds(duration));
}

TweenRef TweenAnchorMin(RectTransform& rect, Vector2 end, double duration) {
    return TweenField(rect, &RectTransform::anchorMin, end, duration);
}

TweenRef TweenAnchorMax(RectTransform& rect, Vector2 end, double duration) {
    return TweenField(rect, &RectTransform::anchorMax, end, duration);
}

TweenRef TweenPivot(RectTransform& rect, Vector2 end, double duration) {
    return TweenField(rect, &RectTransform::pivot, end, duration);
}

TweenRef TweenSizeDelta(RectTransform& rect, Vector2 end, double duration) {
    return TweenField(rect, &RectTransform::sizeDelta, end, duration);
}

TweenRef TweenRotation(RectTransform& rect, float end, double duration) {
    // The angle is handled as a plain number with no wrapping, so going from 350 to 10 counts down
    // through the values between.
    return TweenField(rect, &RectTransform::localRotation, end, duration);
}

} // namespace Engine
