// One full frame of a 1080 × 1920 headless screen (update, layout, draw list and the software
// renderer) with the puzzle view and a level of the shipped content over each background,
// against the same frame over the plain one (bg_def). A background should cost little more:
// extra_ms is the difference.
#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/Localization/Localization.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UISystem.h"
#include "Game/Levels/QuestionManager.h"
#include "Scenes/Backgrounds/BackgroundCatalogue.h"
#include "Scenes/Board/GameplaceTemplate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Engine;
using namespace Halvane::Quillory;

// The puzzle view as the game builds it, with a level of the shipped content loaded.
void BuildPuzzleView() {
    GameplaceView* view = nullptr;
    {
        ConstructionBatch batch;
        Object* canvas = Object::Create("Puzzle");
        canvas->AddComponent<Canvas>();
        view = GameplaceTemplate::Create(canvas);
    }
    auto levels = QuestionManager::GetQuestions("en-kjv", "love");
    if (!levels || levels->empty())
        throw std::runtime_error("no levels in the built assets");
    view->SetData(levels->front());
    view->OpenAnim({});
}

// Frames over the plain background and over another one alternate, so that whatever else the
// machine does weighs on both alike; the figure is the median of the paired differences.
void PuzzleFrameOverBackground(benchmark::State& state) {
    const auto catalogue = BackgroundCatalogue::Create();
    const auto& plain = catalogue.front();
    const auto& background = catalogue.at(std::size_t(state.range(0)));
    Runtime runtime;
    HeadlessBackend backend(1080, 1920);
    UISystem ui(runtime, &backend);
    Object* shown[2] = {};
    {
        ConstructionBatch batch;
        Object* behind = Object::Create("Backgrounds");
        behind->AddComponent<Canvas>()->sortingOrder = BackgroundCatalogue::k_sortingOrder;
        shown[0] = plain.GetBackgroundObject()(behind)->GetObject();
        shown[1] = background.GetBackgroundObject()(behind)->GetObject();
    }
    // The languages (the grid's filler letters) are read on a later frame.
    Localization::Instance();
    for (int i = 0; i < 3; ++i)
        runtime.Step(1 / 60.0);
    BuildPuzzleView();
    // The view's opening and the scenery's drawing into its picture lie outside the measured
    // frames.
    for (int i = 0; i < 90; ++i)
        runtime.Step(1 / 60.0);
    auto frame = [&](int which) {
        shown[which]->SetActive(true);
        shown[1 - which]->SetActive(false);
        auto start = std::chrono::steady_clock::now();
        runtime.Step(1 / 60.0);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> plainFrames, frames, differences;
    for (auto _ : state) {
        const double overPlain = frame(0), over = frame(1);
        plainFrames.push_back(overPlain);
        frames.push_back(over);
        differences.push_back(over - overPlain);
        state.SetIterationTime(over);
    }
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    };
    state.counters["plain_ms"] = median(plainFrames) * 1000;
    state.counters["frame_ms"] = median(frames) * 1000;
    state.counters["extra_ms"] = median(differences) * 1000;
    state.SetLabel(background.Id());
}
BENCHMARK(PuzzleFrameOverBackground)
    ->DenseRange(1, 6)
    ->UseManualTime()
    ->MinTime(10)
    ->Unit(benchmark::kMillisecond);

} // namespace
