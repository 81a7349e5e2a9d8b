// The cost of an unchanged screen per frame (layout pass, transforms, draw list) and of laying
// a rich-text label out again after its text changed.
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/ShapeSprites.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace Engine;

// 40 cards of 5 rows; a row is a background, a badge, an icon and a label, under a row object:
// 1,000 rect transforms with 200 labels, laid out by 40 vertical groups.
Object* BuildScreen() {
    Object* canvas = Object::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto rounded = ShapeSprites::RoundedRect(24);
    auto font = Font::Get("Lato");
    for (int card = 0; card < 40; ++card) {
        Object* panel = Object::Create("Card", canvas);
        panel->Transform().anchoredPosition = {float(card % 4) * 250 - 375,
                                               float(card / 4) * 190 - 855};
        panel->Transform().sizeDelta = {240, 180};
        auto* group = panel->AddComponent<VerticalLayoutGroup>();
        group->SetSpacing(4);
        for (int r = 0; r < 5; ++r) {
            Object* row = Object::Create("Row", panel);
            auto* background = row->AddComponent<Image>();
            background->SetSprite(rounded);
            background->SetType(Image::Type::Sliced);
            Object* badge = Object::Create("Badge", row);
            badge->Transform().sizeDelta = {24, 24};
            badge->AddComponent<Image>()->SetSprite(rounded);
            Object* icon = Object::Create("Icon", badge);
            icon->Transform().sizeDelta = {12, 12};
            icon->AddComponent<Image>();
            Object* text = Object::Create("Label", row);
            text->Transform().Stretch();
            auto* label = text->AddComponent<Label>();
            label->SetFont(font);
            label->SetFontSize(20);
            label->SetText("Row " + std::to_string(card * 5 + r) + " <b>bold</b> text");
        }
    }
    return canvas;
}

void UnchangedScreenFrame(benchmark::State& state) {
    Runtime runtime;
    UISystem ui(runtime);
    BuildScreen();
    runtime.Step(1 / 60.0); // the first frame lays out, shapes and rasterises everything
    for (auto _ : state) {
        ui.UpdateLayout();
        benchmark::DoNotOptimize(ui.BuildDrawList().Vertices().data());
    }
    state.counters["vertices"] = double(ui.LastDrawList().Vertices().size());
    state.counters["batches"] = double(ui.LastDrawList().Batches().size());
}
BENCHMARK(UnchangedScreenFrame)->Unit(benchmark::kMicrosecond);

// A quotation as the puzzle shows it: about 200 characters, hidden and found words switching.
std::string Quotation(bool found) {
    auto word = [&](const std::string& w) {
        if (found)
            return "<b><color=#4A9957FF><u color=#6B6F8E8C>" + w + "</u></color></b>";
        return "<b><color=#B3B3B3FF><u color=#6B6F8E8C><color=#2B2F4CFF>" + w.substr(0, 1) +
               "</color><alpha=#00>" + w.substr(1) + "<alpha=#FF></u></color></b>";
    };
    return "Love is " + word("patient") + " and is " + word("kind") +
           "; love doesn't envy. Love doesn't brag, is not proud, doesn't behave itself "
           "inappropriately, doesn't seek its own way, is not provoked, takes no account of evil.";
}

void RichLabelRelayout(benchmark::State& state) {
    Runtime runtime;
    UISystem ui(runtime);
    Object* canvas = Object::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Object* o = Object::Create("Quotation", canvas);
    o->Transform().sizeDelta = {888, 400};
    auto* label = o->AddComponent<Label>();
    label->SetFont(Font::Get("Lato"));
    label->SetFontSize(50);
    const std::string texts[] = {Quotation(false), Quotation(true)};
    label->SetText(texts[1]);
    label->ForceUpdate();
    int i = 0;
    for (auto _ : state) {
        label->SetText(texts[i ^= 1]);
        label->ForceUpdate();
        benchmark::DoNotOptimize(label->LineCount());
    }
    state.counters["characters"] = double(texts[0].size());
}
BENCHMARK(RichLabelRelayout)->Unit(benchmark::kMicrosecond);

} // namespace
