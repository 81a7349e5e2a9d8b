#pragma once
// Tweens of a RectTransform's fields. Each dies with the rect transform. While motion is
// reduced (Motion.h) they all take no time.
#include "Engine/Core/RectTransform.h"
#include "Engine/Tweens/TweenRef.h"

namespace Engine {

// localScale, uniformly or per axis.
TweenRef TweenScale(RectTransform& rect, float end, double duration);
TweenRef TweenScale(RectTransform& rect, Vector2 end, double duration);
// anchoredPosition, both axes or one.
TweenRef TweenAnchoredPosition(RectTransform& rect, Vector2 end, double duration);
TweenRef TweenAnchoredPositionX(RectTransform& rect, float end, double duration);
TweenRef TweenAnchoredPositionY(RectTransform& rect, float end, double duration);
// The world position of the pivot (screen pixels).
TweenRef TweenPosition(RectTransform& rect, Vector2 end, double duration);
TweenRef TweenAnchorMin(RectTransform& rect, Vector2 end, double duration);
TweenRef TweenAnchorMax(RectTransform& rect, Vector2 end, double duration);
TweenRef TweenPivot(RectTransform& rect, Vector2 end, double duration);
TweenRef TweenSizeDelta(RectTransform& rect, Vector2 end, double duration);
// localRotation in degrees about z; runs the whole way (0 to -360 is one full turn).
TweenRef TweenRotation(RectTransform& rect, float end, double duration);

} // namespace Engine
