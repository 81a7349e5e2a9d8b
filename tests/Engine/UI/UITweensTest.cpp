// Fade and colour tweens of canvas groups, images and labels.
#include "Engine/UI/UITweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIFixture.h"

namespace {

using Engine::Color;

class UITweensTest : public TestSupport::UIFixture {
protected:
    // Advances in steps of 0.1 s. Summing 0.1 is inexact, so there can be one step more than
    // expected: Run(1) takes eleven, because ten additions stay just below 1.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.1)
            runtime.Step(0.1);
    }
};

TEST_F(UITweensTest, FadesAndColourTweensReachTheirEndThroughValuesInBetween) {
    Engine::Object* panel = Place(canvasObject, "Panel", 0, 0, 100, 100);
    auto* group = panel->AddComponent<Engine::CanvasGroup>();
    auto* image = panel->AddComponent<Engine::Image>();
    auto* label = Place(panel, "Label", 0, 0, 100, 100)->AddComponent<Engine::Label>();
    label->SetText("fade");

    Engine::TweenAlpha(*group, 0, 1);
    Engine::TweenAlpha(*label, 0.25f, 1);
    Engine::TweenColor(*image, Color(1, 0, 0, 0.5f), 1);
    Run(0.5);
    // Half of the one-second tweens has passed, so values must lie strictly between start and end.
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    EXPECT_GT(image->color.g, 0);
    EXPECT_LT(image->color.g, 1);
    Run(0.8);
    // Exact comparison: once past its length, a tween sets the end value itself, with no rounding
    // left over.
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(label->color.a, 0.25f);
    EXPECT_EQ(image->color, Color(1, 0, 0, 0.5f));
}

TEST_F(UITweensTest, ATweenDiesWithItsTarget) {
    Engine::Object* panel = Place(canvasObject, "Panel", 0, 0, 100, 100);
    auto* image = panel->AddComponent<Engine::Image>();
    auto tween = Engine::TweenAlpha(*image, 0, 1);
    Run(0.2);
    EXPECT_TRUE(tween.IsActive());
    // The tween writes into the image, which goes with its panel, and it still has most of its
    // second to run.
    Engine::Object::Destroy(panel);
    Run(1);
    EXPECT_FALSE(tween.IsActive());
}

} // namespace
