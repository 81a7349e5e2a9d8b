// One frame of the engine loop under a busy interface: many live components and many running
// tweens at once.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Tween.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The least a per-frame component does: touch its own state.
class Ticker : public Engine::Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void BM_FrameWithComponentsAndTweens(benchmark::State& state) {
    const int count = int(state.range(0));
    Engine::Runtime runtime;
    for (int i = 0; i < count; ++i) {
        Engine::Object* object = Engine::Object::Create("item " + std::to_string(i));
        object->AddComponent<Ticker>();
        // Durations differ so that loops restart on different frames, as in a real screen.
        Engine::TweenAnchoredPosition(object->Transform(), {float(i % 100), 50},
                                      0.5 + (i % 7) * 0.1)
            .SetEase(Engine::Ease::InOutCubic)
            .SetLoops(Engine::Tween::kEndless);
    }
    runtime.Step(1.0 / 60); // components start and tweens begin outside the measured frames
    for (auto _ : state)
        runtime.Step(1.0 / 60);
    state.counters["objects"] = count;
    state.counters["tweens"] = count;
}
BENCHMARK(BM_FrameWithComponentsAndTweens)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
