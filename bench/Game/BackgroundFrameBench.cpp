// One full frame of a 1080 × 1920 headless screen (update, layout, draw list and the software
// renderer) with a stand-in of the puzzle view — top bar, quotation card, board card with an
// 8 × 8 grid of letters, four hint buttons — over each background, against the same frame over
// the plain one (bg_def). A background should cost little more: extra_ms is the difference.
#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/ShapeSprites.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UISystem.h"
#include "Scenes/Backgrounds/BackgroundCatalogue.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace Engine;

Object* Box(Object* parent, Vector2 centre, Vector2 size) {
    Object* o = Object::Create("Box", parent);
    auto& t = o->Transform();
    t.anchorMin = t.anchorMax = {0, 1};
    t.anchoredPosition = {centre.x, -centre.y};
    t.sizeDelta = size;
    return o;
}

void Shape(Object* o, float radius, Color color) {
    auto* image = o->AddComponent<Image>();
    image->SetSprite(ShapeSprites::RoundedRect(radius));
    image->SetType(Image::Type::Sliced);
    image->color = color;
}

Label* Text(Object* parent, const std::string& text, float size) {
    Object* o = Object::Create("Text", parent);
    o->Transform().Stretch();
    auto* label = o->AddComponent<Label>();
    label->SetFont(Font::Get("Quicksand"));
    label->SetFontSize(size);
    label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label->color = Color::FromHex(0x2B2F4C);
    label->SetText(text);
    return label;
}

// Card positions from the top left, canvas units.
void BuildPuzzleStandIn() {
    Object* canvas = Object::Create("Puzzle");
    canvas->AddComponent<Canvas>();
    const Color card{1, 1, 1, 0.96f};
    for (float x : {96.0f, 984.0f})
        Shape(Box(canvas, {x, 100}, {104, 104}), 52, card);
    Shape(Box(canvas, {540, 100}, {320, 88}), 44, card);
    Object* quotation = Box(canvas, {540, 340}, {984, 320});
    Shape(quotation, 36, card);
    Label* verse = Text(quotation,
                        "Love is patient and is kind; love doesn't envy. Love doesn't "
                        "brag, is not proud.",
                        50);
    verse->SetFont(Font::Get("Lato"));
    verse->SetWrapping(true);
    Object* board = Box(canvas, {540, 1040}, {984, 984});
    Shape(board, 36, card);
    const std::string letters = "SLOVEHMPWKBCAYFRTGIMLEBOHRSNOWAUEMBCDTLDFAWHRYSEPATIENTGLOYBMHCS";
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            Object* cell = Box(board, {72 + 120.0f * column, 72 + 120.0f * row}, {112, 112});
            Text(cell, letters.substr(std::size_t(row * 8 + column), 1), 64);
        }
    const Color hints[] = {Color::FromHex(0xFF7A45), Color::FromHex(0x748FFC),
                           Color::FromHex(0x3BB3A8), Color::FromHex(0xDA77F2)};
    for (int i = 0; i < 4; ++i)
        Shape(Box(canvas, {150 + 260.0f * i, 1700}, {150, 150}), 75, hints[i]);
}

// Frames over the plain background and over another one alternate, so that whatever else the
// machine does weighs on both alike; the figure is the median of the paired differences.
void PuzzleFrameOverBackground(benchmark::State& state) {
    const auto catalogue = Halvane::Quillory::BackgroundCatalogue::Create();
    const auto& plain = catalogue.front();
    const auto& background = catalogue.at(std::size_t(state.range(0)));
    Runtime runtime;
    HeadlessBackend backend(1080, 1920);
    UISystem ui(runtime, &backend);
    Object* shown[2] = {};
    {
        ConstructionBatch batch;
        Object* behind = Object::Create("Backgrounds");
        behind->AddComponent<Canvas>()->sortingOrder =
            Halvane::Quillory::BackgroundCatalogue::k_sortingOrder;
        shown[0] = plain.GetBackgroundObject()(behind)->GetObject();
        shown[1] = background.GetBackgroundObject()(behind)->GetObject();
        BuildPuzzleStandIn();
    }
    // The scenery is drawn into its picture and the letters are rasterised outside the
    // measured frames.
    for (int i = 0; i < 3; ++i)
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
