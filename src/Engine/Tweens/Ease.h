#pragma once
// The standard easing curves, by name. Each maps the linear progress 0 … 1 of a tween to the
// progress it shows; every curve starts at exactly 0 and ends at exactly 1, so a tween lands on
// its end value. Back overshoots past 1 (and below 0 for In) on the way.
namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress at linear progress t (clamped to 0 … 1).
float ApplyEase(Ease ease, float t);

} // namespace Engine
