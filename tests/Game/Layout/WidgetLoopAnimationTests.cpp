/*
 * Samples two endlessly repeating animations, a rotation and a bobbing arrow, at chosen times.
 * After an object is created or enabled, a step of zero length starts the tween without using up
 * time, so the durations passed to Run count from its beginning.
 */
#include "Game/Layout/ArrowAnim.h"
#include "Game/Layout/TweenRotate.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory;

namespace {

struct WidgetLoopAnimationTest : ::testing::Test {
    Engine::Runtime runtime;
    // Frames of 0.05 s, a divisor of every duration below.
    void Run(double seconds) {
        // Rounds to whole frames, since 0.35 / 0.05 can fall just below 7 and truncation would
        // lose a frame.
        for (int i = 0; i < int(seconds / 0.05 + 0.5); ++i)
            runtime.Step(0.05);
    }
};

} // namespace

TEST_F(WidgetLoopAnimationTest, TweenRotateTurnsClockwiseOncePerPeriodAndRestartsWhenEnabled) {
    auto* spinner = Engine::Object::Create("Spinner");
    auto* rotate = spinner->AddComponent<TweenRotate>();
    auto& rect = spinner->Transform();
    runtime.Step(0); // the turn starts in the next tween phase
    Run(0.4);
    EXPECT_NEAR(rect.localRotation, -180, 1e-3) << "linear: half a turn after half the period";
    // One second in all is a full turn of 0.8 s plus 0.2 s, a quarter turn.
    Run(0.6);
    EXPECT_NEAR(rect.localRotation, -90, 1e-3) << "each turn starts again at 0";

    spinner->SetActive(false);
    float stopped = rect.localRotation;
    Run(0.3);
    EXPECT_EQ(rect.localRotation, stopped);

    rotate->speed = 2;
    spinner->SetActive(true);
    EXPECT_EQ(rect.localRotation, 0);
    runtime.Step(0);
    // The first setting, 0.8 s a turn, would give -225 here, so -90 shows the new speed is in use.
    Run(0.5);
    EXPECT_NEAR(rect.localRotation, -90, 1e-3);
}

TEST_F(WidgetLoopAnimationTest, ArrowAnimBobsBetweenItsPlacedPositionAndTheEnd) {
    Engine::Object* arrow = nullptr;
    {
        Engine::ConstructionBatch batch;
        arrow = Engine::Object::Create("Arrow");
        // Set before the component is added, as this is the position the arrow returns to.
        arrow->Transform().anchoredPosition = {10, 20};
        arrow->AddComponent<ArrowAnim>()->anchorEnd = {10, 80};
    }
    auto& rect = arrow->Transform();
    runtime.Step(0);
    Run(0.35);
    EXPECT_NEAR(rect.anchoredPosition.y, 50, 1e-3) << "InOutCubic is half way at half time";
    Run(0.35);
    EXPECT_EQ(rect.anchoredPosition, Engine::Vector2(10, 80));
    // The way out takes 0.7 s and the way back 0.6 s, so the arrow is at its start after 1.3 s and
    // at the end again after 2.0 s.
    Run(0.6);
    EXPECT_EQ(rect.anchoredPosition, Engine::Vector2(10, 20));
    Run(0.7);
    EXPECT_EQ(rect.anchoredPosition, Engine::Vector2(10, 80)) << "the bob repeats";

    arrow->SetActive(false);
    arrow->SetActive(true);
    EXPECT_EQ(rect.anchoredPosition, Engine::Vector2(10, 20))
        << "enabling puts it back at the start";
}
