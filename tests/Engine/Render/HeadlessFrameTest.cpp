// Frames drawn by the headless backend: what is drawn lands where the rect transforms say.
#include "Engine/Render/ShapeSprites.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/UIFixture.h"
#include "Engine/UI/VerticalGradient.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

using Engine::Color;

class HeadlessFrameTest : public TestSupport::UIFixture {
protected:
    HeadlessFrameTest() : UIFixture(true) {}

    // The component is returned so that a test can go on to give the image a sprite, a group or a
    // gradient before the frame is drawn.
    Engine::Image* ImageAt(Engine::Object* parent, float x, float y, float w, float h, Color c) {
        auto* image = Place(parent, "Image", x, y, w, h)->AddComponent<Engine::Image>();
        image->color = c;
        return image;
    }

    // Alpha is not compared. The tolerance of 0.02 is about five steps of an eight-bit channel,
    // which leaves room for rounding in blending.
    static void ExpectColor(Color actual, Color expected) {
        EXPECT_NEAR(actual.r, expected.r, 0.02f);
        EXPECT_NEAR(actual.g, expected.g, 0.02f);
        EXPECT_NEAR(actual.b, expected.b, 0.02f);
    }
};

// The rectangle covers x 100 to 400 and y 200 to 350. The samples lie a pixel or two to either
// side of its edges, so a shift of a few pixels fails while the edge pixels themselves are left
// unread.
TEST_F(HeadlessFrameTest, RedImageIsRedInsideItsRectangleOnly) {
    ui->clearColor = Color::White();
    ImageAt(canvasObject, 100, 200, 300, 150, {1, 0, 0, 1});
    Frame();
    ExpectColor(backend->ReadPixel(101, 201), {1, 0, 0});
    ExpectColor(backend->ReadPixel(398, 348), {1, 0, 0});
    ExpectColor(backend->ReadPixel(250, 275), {1, 0, 0});
    ExpectColor(backend->ReadPixel(98, 275), {1, 1, 1});
    ExpectColor(backend->ReadPixel(250, 352), {1, 1, 1});
}

// The two images overlap for x from 100 to 200, and the sample at x 150 lies there. The green one
// is created second, which makes it the later sibling.
TEST_F(HeadlessFrameTest, LaterSiblingsDrawOnTopAndGroupAlphaMultiplies) {
    ImageAt(canvasObject, 0, 0, 200, 200, {0, 0, 1, 1});
    auto* top = ImageAt(canvasObject, 100, 0, 200, 200, {0, 1, 0, 1});
    Frame();
    ExpectColor(backend->ReadPixel(150, 100), {0, 1, 0});
    // Half of the green and half of the blue beneath it should remain: 0.5 × (0, 1, 0) + 0.5 × (0,
    // 0, 1) = (0, 0.5, 0.5).
    top->GetObject()->AddComponent<Engine::CanvasGroup>()->alpha = 0.5f;
    Frame();
    ExpectColor(backend->ReadPixel(150, 100), {0, 0.5f, 0.5f});
}

TEST_F(HeadlessFrameTest, MaskClipsItsSubtree) {
    Engine::Object* mask = Place(canvasObject, "Mask", 100, 100, 100, 100);
    mask->AddComponent<Engine::RectMask>();
    // Starting 50 before the mask's corner, the image spans 50 to 450 on both axes, while the mask
    // spans 100 to 200. The two black samples below are therefore inside the image and can only be
    // black through clipping.
    ImageAt(mask, -50, -50, 400, 400, {1, 0, 0, 1});
    Frame();
    ExpectColor(backend->ReadPixel(150, 150), {1, 0, 0});
    ExpectColor(backend->ReadPixel(90, 150), {0, 0, 0});
    ExpectColor(backend->ReadPixel(150, 210), {0, 0, 0});
}

TEST_F(HeadlessFrameTest, GradientRunsFromBottomColourToTopColour) {
    auto* image = ImageAt(canvasObject, 0, 0, 100, 1000, Color::White());
    // The top colour comes first. Pixel rows count upwards, so row 997 of 1000 is near the top and
    // red, and row 2 is near the bottom and blue.
    image->GetObject()->AddComponent<Engine::VerticalGradient>()->SetColors({1, 0, 0}, {0, 0, 1});
    Frame();
    ExpectColor(backend->ReadPixel(50, 2), {0, 0, 1});
    ExpectColor(backend->ReadPixel(50, 997), {1, 0, 0});
    ExpectColor(backend->ReadPixel(50, 500), {0.5f, 0, 0.5f});
}

TEST_F(HeadlessFrameTest, RoundedRectangleHasRoundCornersAndAFullMiddle) {
    ui->clearColor = Color::White();
    auto* image = ImageAt(canvasObject, 100, 100, 400, 200, {0, 0, 0, 1});
    // The lower left corner's arc is centred on (150, 150). The sample at (102, 102) is 48 away on
    // each axis, about 68 in all, and so beyond the radius of 50.
    image->SetSprite(Engine::ShapeSprites::RoundedRect(50));
    image->SetType(Engine::Image::Type::Sliced);
    Frame();
    ExpectColor(backend->ReadPixel(102, 102), {1, 1, 1}); // cut away by the corner
    ExpectColor(backend->ReadPixel(102, 200), {0, 0, 0}); // straight edge reaches the rect
    ExpectColor(backend->ReadPixel(300, 102), {0, 0, 0});
    ExpectColor(backend->ReadPixel(300, 200), {0, 0, 0});
    ExpectColor(backend->ReadPixel(97, 200), {1, 1, 1});
}

TEST_F(HeadlessFrameTest, AnOutlineIsABandInsideTheEdgeAndEmptyWithin) {
    ui->clearColor = Color::White();
    auto* image = ImageAt(canvasObject, 100, 100, 200, 300, {0, 0, 0, 1});
    // The radius is half the width of 200, so the ends are half circles centred on (200, 200) and
    // (200, 300). The sample at (200, 394) is 94 from the upper centre, between the band's inner
    // radius of 88 and outer radius of 100. At x 120 the sample is 20 inside the edge, past the
    // band of 12.
    image->SetSprite(Engine::ShapeSprites::RoundedOutline(100, 12));
    image->SetType(Engine::Image::Type::Sliced);
    Frame();
    ExpectColor(backend->ReadPixel(105, 250), {0, 0, 0}); // the band along a straight side
    ExpectColor(backend->ReadPixel(200, 394), {0, 0, 0}); // at the top of the round end
    ExpectColor(backend->ReadPixel(120, 250), {1, 1, 1}); // within: empty
    ExpectColor(backend->ReadPixel(200, 250), {1, 1, 1});
    ExpectColor(backend->ReadPixel(97, 250), {1, 1, 1}); // outside
}

// The software renderer overflows on large textured triangles: upright quads go through its
// rectangle copy, others are drawn in pieces that must meet without cracks, translucent or not.
TEST_F(HeadlessFrameTest, AScreenSizedPictureCoversEveryPixelOnce) {
    // The translucent texel is what reveals pixels drawn twice: one layer of half-transparent
    // white over black gives about 0.50, two give about 0.75. With the opaque texel a second layer
    // would look the same as the first, but a gap still shows as black.
    for (bool turned : {false, true})
        for (std::uint32_t texel : {0xFF3080C0u, 0x80FFFFFFu}) {
            SCOPED_TRACE(std::string(turned ? "turned " : "upright ") + std::to_string(texel));
            auto texture = Engine::Texture::Create(1080, 1920);
            std::fill_n(texture->Pixels(), 1080 * 1920, texel);
            Engine::Object* o = Place(canvasObject, "Picture", 0, 0, 1080, 1920);
            if (turned) { // a landscape picture turned a quarter fills the portrait screen
                // Turned about its centre at (540, 960), the 1920 wide picture reaches 960 up and
                // down and 540 to each side, which is the whole 1080 × 1920 screen.
                o->Transform().sizeDelta = {1920, 1080};
                o->Transform().pivot = {0.5f, 0.5f};
                o->Transform().anchoredPosition = {540, 960};
                o->Transform().localRotation = 90;
            }
            o->AddComponent<Engine::RawImage>()->SetTexture(texture);
            Frame();
            const float a = float(texel >> 24) / 255;
            const Color colour = Color::FromHex(texel & 0xFFFFFF);
            const Color drawn{colour.r * a, colour.g * a, colour.b * a}; // over the black clear
            // Wrong pixels are counted so that a bad frame gives one failure and not hundreds of
            // thousands. Every column is read but only every third row, 640 × 1080 pixels for each
            // case.
            int wrong = 0;
            for (int y = 0; y < 1920; y += 3)
                for (int x = 0; x < 1080; ++x) {
                    Color p = backend->ReadPixel(x, y);
                    wrong += std::abs(p.r - drawn.r) > 0.02f || std::abs(p.b - drawn.b) > 0.02f;
                }
            EXPECT_EQ(wrong, 0);
            // If it stayed, it would show through the translucent picture of a later case.
            Engine::Object::Destroy(o);
        }
}

TEST_F(HeadlessFrameTest, AQuarterTurnedRoundedRectangleKeepsItsRoundEnds) {
    ui->clearColor = Color::White();
    for (float turn : {90.0f, 270.0f}) {
        // 100 × 400 upright, centred on (300, 300): turned, it lies along the row.
        auto* image = ImageAt(canvasObject, 250, 100, 100, 400, {0, 0, 0, 1});
        image->SetSprite(Engine::ShapeSprites::RoundedRect(50));
        image->SetType(Engine::Image::Type::Sliced);
        auto& rect = image->Transform();
        // The pivot moves to the middle so that the turn keeps the centre in place. The shape then
        // covers x 100 to 500 and y 250 to 350, with its round ends centred on (150, 300) and
        // (450, 300).
        rect.pivot = {0.5f, 0.5f};
        rect.anchoredPosition = {300, 300};
        rect.localRotation = turn;
        Frame();
        ExpectColor(backend->ReadPixel(300, 300), {0, 0, 0});
        ExpectColor(backend->ReadPixel(495, 300), {0, 0, 0}); // the tip of a round end
        ExpectColor(backend->ReadPixel(105, 300), {0, 0, 0});
        // This is 45 from the end's centre on each axis, about 64 in all, outside the radius of
        // 50. Square ends, or corners left in their upright places, would paint it black.
        ExpectColor(backend->ReadPixel(495, 345), {1, 1, 1}); // cut away beside the tip
        ExpectColor(backend->ReadPixel(105, 255), {1, 1, 1});
        ExpectColor(backend->ReadPixel(300, 345), {0, 0, 0}); // the straight side
        Engine::Object::Destroy(image->GetObject());
        Frame();
    }
}

TEST_F(HeadlessFrameTest, APillAtAFractionOfAPixelHasNoCrackWhereItsHalvesMeet) {
    ui->clearColor = Color::White();
    // Each half is 28.7 wide, so the seam falls at 128.7, 129.0, 129.2 and 129.4: once on a pixel
    // boundary and otherwise inside a pixel.
    for (float offset : {0.0f, 0.3f, 0.5f, 0.7f}) {
        // Borders wider than half the pill: its two halves meet in its middle, mid-pixel.
        auto* image = ImageAt(canvasObject, 100 + offset, 100, 57.4f, 300, {0, 0, 0, 1});
        image->SetSprite(Engine::ShapeSprites::RoundedRect(40));
        image->SetType(Engine::Image::Type::Sliced);
        Frame();
        // The row is at mid-height, where the sides are straight. The range crosses the seam but
        // stops about three pixels short of the pill's edges, whose partly covered pixels would
        // not be fully black.
        for (int x = 104; x <= 153; ++x)
            ExpectColor(backend->ReadPixel(x, 250), {0, 0, 0});
        Engine::Object::Destroy(image->GetObject());
        Frame();
    }
}

TEST_F(HeadlessFrameTest, FrameIsWrittenAsPng) {
    ImageAt(canvasObject, 0, 0, 50, 50, {1, 0, 0, 1});
    Frame();
    // The process id keeps test runs at the same time from writing to each other's file.
    auto path = std::filesystem::temp_directory_path() /
                ("quillory-headless-frame-" + std::to_string(::getpid()) + ".png");
    // An assertion that ends the test, since file_size throws when the file does not exist.
    ASSERT_TRUE(backend->SavePng(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
}

} // namespace

TEST_F(HeadlessFrameTest, AMipmappedPictureDrawnSmallShowsTheAverageOfItsTexels) {
    // One black stripe in every four texels, drawn at an eighth of the size: its mipmap level
    // shows the stripes' average, three quarters white, evenly; the picture itself shows what
    // the few texels each pixel samples happen to hold.
    auto stripes = [](bool mipmapped) {
        auto texture = Engine::Texture::Create(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                texture->Pixels()[y * texture->PitchInPixels() + x] =
                    x % 4 ? 0xFFFFFFFFu : 0xFF000000u;
        texture->SetMipmapped(mipmapped);
        return texture;
    };
    Place(canvasObject, "Plain", 0, 0, 32, 32)
        ->AddComponent<Engine::RawImage>()
        ->SetTexture(stripes(false));
    Place(canvasObject, "Mipmapped", 100, 0, 32, 32)
        ->AddComponent<Engine::RawImage>()
        ->SetTexture(stripes(true));
    Frame();
    // Finds the largest distance from 0.75 along the middle row. Two pixels at each end are
    // skipped, where the picture may blend with the background. Red alone is enough because the
    // texels are black or white.
    auto worstError = [&](int left) {
        float worst = 0;
        for (int x = left + 2; x < left + 30; ++x)
            worst = std::max(worst, std::abs(backend->ReadPixel(x, 16).r - 0.75f));
        return worst;
    };
    // Neighbouring pixels are eight texels apart, a multiple of the stripes' period of four, so
    // they all sample the same part of the pattern. If that part is white, the result is 1.0, an
    // error of 0.25.
    EXPECT_GT(worstError(0), 0.15f) << "the plain picture aliases";
    EXPECT_LT(worstError(100), 0.05f);
}
