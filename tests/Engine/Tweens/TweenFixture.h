#pragma once
// A plain tween target for the tween tests, and a frame loop to step.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tweens/TweenManager.h"
#include "Engine/Tweens/Tweens.h"

#include <gtest/gtest.h>

namespace TweenTests {

struct Box : Engine::Referenceable {
    explicit Box(float start = 0) : value(start) {}
    float value;
};

// The box's value to end, linearly unless the test eases it.
inline Engine::TweenRef TweenBox(Box& box, float end, double duration) {
    return Engine::TweenTo(
               box, [&box] { return box.value; }, [&box](float v) { box.value = v; }, end, duration)
        .SetEase(Engine::Ease::Linear);
}

class TweenTest : public ::testing::Test {
protected:
    void Steps(int frames, double seconds = 0.1) {
        for (int i = 0; i < frames; ++i)
            runtime.Step(seconds);
    }

    Engine::Runtime runtime;
};

} // namespace TweenTests
