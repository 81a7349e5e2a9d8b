#include "Game/Layout/AspectScaleRatioFitter.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"

#include <gtest/gtest.h>

using Halvane::Quillory::AspectScaleRatioFitter;

namespace {

// A fitter of the given size inside a parent of the given size; returns the resulting scale.
Engine::Vector2 FittedScale(Engine::Vector2 parentSize, Engine::Vector2 ownSize, bool withParent) {
    Engine::Runtime runtime;
    Engine::Object* fitted = nullptr;
    {
        // Built in one batch, as a scene builder does.
        Engine::ConstructionBatch batch;
        auto* area = Engine::Object::Create("Area");
        area->Transform().sizeDelta = parentSize;
        fitted = Engine::Object::Create("Fitted", area);
        fitted->Transform().sizeDelta = ownSize;
        fitted->AddComponent<AspectScaleRatioFitter>(
            withParent ? Engine::Ref<Engine::RectTransform>(&area->Transform()) : nullptr);
    }
    return fitted->Transform().localScale;
}

} // namespace

TEST(AspectScaleRatioFitterTest, FitsInsideTheParentKeepingTheAspectRatio) {
    struct Case {
        Engine::Vector2 parent, own, expected;
    };
    const Case cases[] = {
        {{1000, 1000}, {500, 250}, {2, 2}},      // width decides
        {{1000, 1000}, {250, 500}, {2, 2}},      // height decides
        {{300, 1200}, {600, 600}, {0.5f, 0.5f}}, // shrinks too
    };
    for (const auto& c : cases) {
        auto scale = FittedScale(c.parent, c.own, true);
        EXPECT_FLOAT_EQ(scale.x, c.expected.x);
        EXPECT_FLOAT_EQ(scale.y, c.expected.y);
    }
}

TEST(AspectScaleRatioFitterTest, WithoutAParentOrWithAnEmptyRectNothingChanges) {
    EXPECT_EQ(FittedScale({1000, 1000}, {500, 250}, false), Engine::Vector2(1, 1));
    EXPECT_EQ(FittedScale({1000, 1000}, {0, 250}, true), Engine::Vector2(1, 1));
}
