/*
 * Renders a small object tree straight into a texture and checks single pixels. The fixture brings
 * up a runtime and a root without any canvas, Rectangle adds coloured images under that root, and
 * At reads the result with y counted from the bottom, as the layout does. The tests pass
 * RenderToTexture a layout size, a scale and in one case a supersampling factor. Pixels are
 * compared as alpha, red, green, blue from the highest byte down, with colour not multiplied by
 * alpha.
 */
#include "Engine/UI/OffscreenRender.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/Image.h"

#include <gtest/gtest.h>

namespace {

struct OffscreenRenderTest : ::testing::Test {
    Engine::Runtime runtime;
    // Members are initialised in the order of their declaration, so the runtime must stay above
    // this line to exist before the object is created.
    Engine::Object* root = Engine::Object::Create("Root");

    OffscreenRenderTest() { root->Transform().Stretch(); }

    // A plain image given by its bottom-left corner and size in the root's rectangle.
    Engine::Image* Rectangle(float x, float y, float w, float h, Engine::Color color) {
        auto* o = Engine::Object::Create("Rectangle", root);
        auto& t = o->Transform();
        // With anchors and pivot all in the bottom-left corner, the anchored position is the
        // rectangle's corner and sizeDelta its full size.
        t.anchorMin = t.anchorMax = t.pivot = {0, 0};
        t.anchoredPosition = {x, y};
        t.sizeDelta = {w, h};
        auto* image = o->AddComponent<Engine::Image>();
        image->color = color;
        return image;
    }
    static std::uint32_t At(const Engine::Texture& texture, int x, int yFromBottom) {
        // Texture rows count from the top: in a 50 high texture, 40 from the bottom is row 9.
        return texture.PixelAt(x, texture.Height() - 1 - yFromBottom);
    }
};

TEST_F(OffscreenRenderTest, DrawsTheSubtreeScaledOnATransparentGroundInStraightAlpha) {
    Rectangle(0, 0, 50, 100, {1, 0, 0, 1});
    Rectangle(50, 0, 50, 50, Engine::Color(0, 0, 1, 0.5f));
    auto texture = Engine::RenderToTexture(*root, {100, 100}, 0.5f);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 50);
    EXPECT_EQ(texture->Height(), 50);
    EXPECT_EQ(At(*texture, 10, 40), 0xFFFF0000u);
    // Half-transparent blue keeps its full colour, not one darkened by the empty ground.
    std::uint32_t blue = At(*texture, 40, 10);
    // Half of 255 is 127.5, so rounding either way is accepted.
    EXPECT_NEAR(int(blue >> 24), 128, 1);
    EXPECT_EQ(blue & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(At(*texture, 40, 40), 0u);
}

TEST_F(OffscreenRenderTest, SupersamplingAveragesAnEdgeThatCutsAPixel) {
    Rectangle(0, 0, 3, 4, {1, 1, 1, 1}); // covers one and a half pixels of a row at 0.5
    auto plain = Engine::RenderToTexture(*root, {4, 4}, 0.5f);
    // With two samples per side, pixel 1 spans sample columns 2 and 3. The rectangle covers column
    // 2 alone, so the average alpha is one half.
    auto smooth = Engine::RenderToTexture(*root, {4, 4}, 0.5f, 2);
    ASSERT_TRUE(plain && smooth);
    EXPECT_EQ(smooth->Width(), 2);
    EXPECT_EQ(At(*smooth, 0, 0), 0xFFFFFFFFu);
    EXPECT_NEAR(int(At(*smooth, 1, 0) >> 24), 128, 1);
    // The uncovered samples lower the alpha but must not darken the white.
    EXPECT_EQ(At(*smooth, 1, 0) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(OffscreenRenderTest, AnInactiveOrEmptyRootGivesNothing) {
    // Something drawable is present, so the null results come from the zero width and the inactive
    // root.
    Rectangle(0, 0, 10, 10, {1, 1, 1, 1});
    EXPECT_FALSE(Engine::RenderToTexture(*root, {0, 10}, 1));
    root->SetActive(false);
    EXPECT_FALSE(Engine::RenderToTexture(*root, {10, 10}, 1));
}

} // namespace
