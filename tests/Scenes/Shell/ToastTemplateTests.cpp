/*
 * Draws a toast through a headless 1080x1920 backend and reads pixels back, so that the place and
 * colours of the card are checked as rendered, not only as set on its objects.
 */
#include "Scenes/Shell/ToastTemplate.h"

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UISystem.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory;

namespace {

// Each channel may differ by less than 0.06, about 15 steps of 255; alpha is not compared.
bool Near(Engine::Color a, Engine::Color b) {
    auto close = [](float x, float y) { return std::abs(x - y) < 0.06f; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

} // namespace

TEST(ToastTemplateTest, AShownMessageIsAWhiteCardWithDarkTextAboveTheBottom) {
    Engine::Runtime runtime;
    Engine::HeadlessBackend backend(1080, 1920);
    Engine::UISystem ui(runtime, &backend);
    ui.clearColor = Engine::Color::FromHex(0xF7B58C);
    auto* canvas = Engine::Object::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Toast* toast = ToastTemplate::Create(canvas);
    EXPECT_FALSE(toast->GetObject()->ActiveSelf()) << "built hidden";

    Toast::Show("Not enough coins.", 2.5f, true);
    // Half a second of frames, by which the card must have reached full alpha: the pixel checks
    // below need it opaque.
    for (int i = 0; i < 5; ++i)
        runtime.Step(0.1);
    EXPECT_EQ(toast->GetComponent<Engine::CanvasGroup>()->alpha, 1);

    // Corner 0 is the bottom left and corner 2 the top right; their values serve directly as pixel
    // coordinates.
    auto corners = toast->Transform().WorldCorners();
    const int left = int(corners[0].x), bottom = int(corners[0].y);
    const int right = int(corners[2].x), top = int(corners[2].y);
    EXPECT_EQ(left, 48);
    EXPECT_EQ(right, 1080 - 48);
    EXPECT_GT(bottom, 300) << "clear of the hint row and the banner";

    // The card near its left end, where there is no text, is white; the background shows above.
    EXPECT_TRUE(Near(backend.ReadPixel(left + 60, (bottom + top) / 2), Engine::Color::White()));
    EXPECT_TRUE(Near(backend.ReadPixel(540, top + 80), ui.clearColor));
    // The message is drawn in the dark primary text colour across the middle.
    int dark = 0;
    // Takes each column but only one row in three, so the 100 counts samples, not all dark pixels.
    for (int x = left; x < right; ++x)
        for (int y = bottom; y < top; y += 3)
            if (Near(backend.ReadPixel(x, y), Engine::Color::FromHex(0x2B2F4C)))
                ++dark;
    EXPECT_GT(dark, 100);
}
