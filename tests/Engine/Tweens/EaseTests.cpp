/*
 * Checks ApplyEase, which maps a progress to an eased fraction, from four sides: exact ends, known
 * values in between, the symmetry of the in-out curves, and how far the back and bounce curves
 * reach. The ends are compared exactly and the rest within small tolerances. Each test calls the
 * function directly, without a runtime or any shared state but the constant list of curves.
 */
#include "Engine/Tweens/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Engine::ApplyEase;
using Engine::Ease;

namespace {

// Written out by hand: a curve missing here is not covered by the test of the ends.
const std::vector<Ease> kAllEases = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,    Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,   Ease::OutQuart,   Ease::InOutQuart, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InBack,     Ease::OutBack,    Ease::InOutBack, Ease::InBounce,
    Ease::OutBounce, Ease::InOutBounce};

TEST(EaseTest, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (Ease ease : kAllEases) {
        // Names the failing curve by its enum number.
        SCOPED_TRACE(int(ease));
        EXPECT_EQ(ApplyEase(ease, 0), 0.0f);
        EXPECT_EQ(ApplyEase(ease, 1), 1.0f);
        // Progress outside 0 … 1 is held at the ends.
        EXPECT_EQ(ApplyEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(ApplyEase(ease, 1.5f), 1.0f);
    }
}

// In-out curves are read at 0.25, where they give half of what the matching in curve gives at 0.5:
// InQuad 0.25, so InOutQuad 0.125. InExpo at 0.5 is 2 to the power of -5, or 0.03125. InBounce
// mirrors OutBounce: 1 - 0.765625 = 0.234375.
TEST(EaseTest, CurvesHaveTheirStandardValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1 - std::cos(3.14159265f / 4)},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4)},
        {Ease::InOutSine, 0.25f, (1 - std::cos(3.14159265f / 4)) / 2},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
        {Ease::OutBack, 0.5f, 1 - (2.70158f * 0.125f - 1.70158f * 0.25f)},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.ease));
        EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

// The part before the middle mirrors the part after it, so the values at t and 1 - t add up to 1:
// InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
TEST(EaseTest, InOutCurvesArePointSymmetric) {
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                      Ease::InOutExpo, Ease::InOutBack, Ease::InOutBounce}) {
        SCOPED_TRACE(int(ease));
        EXPECT_NEAR(ApplyEase(ease, 0.5f), 0.5f, 1e-6f);
        for (float t = 0.05f; t < 1; t += 0.1f)
            EXPECT_NEAR(ApplyEase(ease, t) + ApplyEase(ease, 1 - t), 1.0f, 1e-5f);
    }
}

TEST(EaseTest, BackOvershootsAndBounceStaysInside) {
    // Both extremes start from 0 and are gathered over samples 0.01 apart, hence the tolerance of
    // 0.005 below.
    float highestBack = 0, lowestInBack = 0;
    for (float t = 0; t <= 1; t += 0.01f) {
        highestBack = std::max(highestBack, ApplyEase(Ease::OutBack, t));
        lowestInBack = std::min(lowestInBack, ApplyEase(Ease::InBack, t));
        float bounce = ApplyEase(Ease::OutBounce, t);
        EXPECT_GE(bounce, 0.0f);
        EXPECT_LE(bounce, 1.0f);
    }
    // The standard overshoot of 1.70158 peaks about 10 % past the end.
    EXPECT_NEAR(highestBack, 1.1f, 0.005f);
    // InBack is OutBack turned around, so its dip below the start is as deep as the other's
    // overshoot.
    EXPECT_NEAR(lowestInBack, -0.1f, 0.005f);
}

} // namespace
