#pragma once
// Tween shortcuts for the interface's own types, on top of TweenTo: fades of canvas groups and
// graphics (images, raw images, labels) and colour tweens of graphics. Each tween dies with its
// target.
#include "Engine/Math/Color.h"
#include "Engine/Tweens/TweenRef.h"

namespace Engine {

class CanvasGroup;
class Graphic;

// CanvasGroup.alpha.
TweenRef TweenAlpha(CanvasGroup& group, float end, double duration);
// The alpha of the graphic's colour.
TweenRef TweenAlpha(Graphic& graphic, float end, double duration);
// The graphic's whole colour, alpha included.
TweenRef TweenColor(Graphic& graphic, Color end, double duration);

} // namespace Engine
