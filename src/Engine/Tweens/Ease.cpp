/*
 * Turns linear progress into eased progress. ApplyEase settles both ends itself and passes what
 * lies strictly between to Evaluate, which picks the curve. Most families are written once as an
 * in curve, from which the out and in-out forms are derived by mirroring; bounce starts from its
 * out curve instead.
 */
#include "Engine/Tweens/Ease.h"

#include <cmath>

namespace Engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBackOvershoot = 1.70158;
// The in-out variant overshoots by the same share on each half.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;

// Since n is d squared, every arc meets the next at exactly 1. At t = 0.5 the second arc applies:
// 0.5 - 1.5 / 2.75 is about -0.045, which gives 0.0156 + 0.75, about 0.766.
double OutBounce(double t) {
    // Four parabolic arcs, each lower than the last, landing at 1.
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// In-out curves run the in curve on the first half and its mirror on the second.
template <class In> double InOut(double t, In in) {
    // With the quadratic curve, 0.25 gives 0.5 * 0.5 / 2 = 0.125, and 0.75 gives 1 - 0.125 =
    // 0.875. The halves meet at 0.5 because in(1) is 1.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// Falls to about -0.1 near t = 0.42 before it rises to 1.
double InBack(double t) {
    return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
}
// The same cubic as InBack with the larger constant. It dips to about -0.2, which InOut halves, so
// the in-out curve also dips by about 0.1.
double InBackForInOut(double t) {
    return t * t * ((kBackInOutOvershoot + 1) * t - kBackInOutOvershoot);
}

double Evaluate(Ease ease, double t) {
    auto inQuad = [](double x) { return x * x; };
    auto inCubic = [](double x) { return x * x * x; };
    auto inQuart = [](double x) { return x * x * x * x; };
    // Turns a curve half a turn about its centre: the quadratic at 0.25 becomes 1 - 0.75 * 0.75 =
    // 0.4375.
    auto out = [](auto curve, double x) { return 1 - curve(1 - x); };
    auto inExpo = [](double x) { return std::pow(2.0, 10 * x - 10); };
    auto inSine = [](double x) { return 1 - std::cos(x * kPi / 2); };
    auto inBounce = [](double x) { return 1 - OutBounce(1 - x); };
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return inSine(t);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return (1 - std::cos(kPi * t)) / 2;
    case Ease::InQuad:
        return inQuad(t);
    case Ease::OutQuad:
        return out(inQuad, t);
    case Ease::InOutQuad:
        return InOut(t, inQuad);
    case Ease::InCubic:
        return inCubic(t);
    case Ease::OutCubic:
        return out(inCubic, t);
    case Ease::InOutCubic:
        return InOut(t, inCubic);
    case Ease::InQuart:
        return inQuart(t);
    case Ease::OutQuart:
        return out(inQuart, t);
    case Ease::InOutQuart:
        return InOut(t, inQuart);
    case Ease::InExpo:
        return inExpo(t);
    case Ease::OutExpo:
        return out(inExpo, t);
    case Ease::InOutExpo:
        return InOut(t, inExpo);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return out(InBack, t);
    case Ease::InOutBack:
        return InOut(t, InBackForInOut);
    case Ease::InBounce:
        return inBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOut(t, inBounce);
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

} // namespace

// The first test is written as a negation so that a NaN progress also gives 0.
float ApplyEase(Ease ease, float t) {
    // The ends are exact whatever the curve's rounding (Expo, for one, misses 0 by 2^-10).
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    return float(Evaluate(ease, t));
}

} // namespace Engine
