// On a high-DPI display the window's points and its drawable's pixels differ: the pointer moves
// in points and lands on the pixel drawn there. (A virtual display is never high-DPI, so the
// arithmetic is checked here.)
#include "Engine/Backends/DrawableSize.h"

#include <gtest/gtest.h>

namespace {

using Engine::DrawableSize;
using Engine::Vector2;

TEST(DrawableSizeTest, APointInTheWindowLandsOnThePixelDrawnThere) {
    struct Case {
        const char* what;
        DrawableSize size;
        Vector2 point;
        Vector2 expected;
    };
    const Case cases[] = {
        {"one pixel a point", {{540, 960}, {540, 960}}, {100, 200}, {100, 760}},
        {"200 %", {{1080, 1920}, {540, 960}}, {100, 200}, {200, 1520}},
        {"150 %", {{810, 1440}, {540, 960}}, {100, 200}, {150, 1140}},
        {"the bottom right corner at 200 %", {{1080, 1920}, {540, 960}}, {540, 960}, {1080, 0}},
        {"no points yet", {{1080, 1920}, {0, 0}}, {100, 200}, {100, 1720}},
    };
    for (const Case& c : cases) {
        const Vector2 screen = c.size.ToScreen(c.point);
        EXPECT_FLOAT_EQ(screen.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(screen.y, c.expected.y) << c.what;
    }
}

} // namespace
