/*
 * Tests UI helpers that adapt labels, sliced images, scroll content and gradients. Their objects
 * hang under one canvas, which the fixture creates once the runtime and UI system exist. Some
 * effects are there as soon as a construction batch closes or an object is enabled, while a
 * changed rectangle needs a runtime step before its effect can be read.
 */
#include "Game/Layout/KeepPPUMRatio.h"
#include "Game/Layout/RandomVerticalGradientColor.h"
#include "Game/Layout/ScrollRectHelper.h"
#include "Game/Layout/TextAutoSizeHelper.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UISystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Halvane::Quillory;

namespace {

struct SizingHelperTest : ::testing::Test {
    Engine::Runtime runtime;
    // Built from runtime, so it must stay declared after it.
    Engine::UISystem ui{runtime};
    Engine::Object* canvas = Engine::Object::Create("Canvas");

    SizingHelperTest() { canvas->AddComponent<Engine::Canvas>(); }

    // The box is 200 wide and wrapping is off, so the preferred width grows with the font size and
    // the longest text decides what fits.
    Engine::Label* MakeLabel(const char* text) {
        auto* object = Engine::Object::Create(text, canvas);
        object->Transform().sizeDelta = {200, 200};
        auto* label = object->AddComponent<Engine::Label>();
        label->SetFont(Engine::Font::Get("Quicksand"));
        label->SetWrapping(false);
        label->SetText(text);
        return label;
    }
};

} // namespace

TEST_F(SizingHelperTest, AutoSizeGivesEveryLabelTheSizeAtWhichTheWidestFits) {
    runtime.Step(0.02); // the canvas takes its scale
    Engine::Label* one = MakeLabel("W");
    Engine::Label* three = MakeLabel("WWW");
    // A starting size of its own shows that the shared result replaces whatever a label had.
    one->SetFontSize(30);
    TextAutoSizeHelper::AutoSize({one, three});

    const float size = three->FontSize();
    EXPECT_EQ(one->FontSize(), size);
    EXPECT_FALSE(one->AutoSizing());
    EXPECT_FALSE(three->AutoSizing());
    EXPECT_GE(size, 10);
    EXPECT_LE(size, 100);
    EXPECT_LE(three->PreferredWidth(), 200) << "the three letters fit their box";
    // One size more has to overflow the 200, which proves the result is the largest that fits and
    // not merely a small one.
    three->SetFontSize(size + 1);
    EXPECT_GT(three->PreferredWidth(), 200) << "and a size more would not";
    // An empty list has no widest label to measure and must still be accepted.
    EXPECT_NO_THROW(TextAutoSizeHelper::AutoSize({}));
}

TEST_F(SizingHelperTest, KeepPPUMRatioFollowsTheRectangleWidth) {
    Engine::Object* object = nullptr;
    Engine::Image* image = nullptr;
    {
        Engine::ConstructionBatch batch;
        object = Engine::Object::Create("Card", canvas);
        object->Transform().sizeDelta = {400, 100};
        image = object->AddComponent<Engine::Image>();
        image->SetType(Engine::Image::Type::Sliced);
        image->SetSprite(
            Engine::Sprite::FromTexture(Engine::Texture::Create(96, 96), {32, 32, 32, 32}));
        object->AddComponent<KeepPPUMRatio>(image);
    }
    // The multiplier is the sprite's 96 pixels over the rectangle's width: 96 / 400 = 0.24, and
    // 0.12 once the width doubles. The height stays at 100 throughout.
    EXPECT_FLOAT_EQ(image->PixelsPerUnitMultiplier(), 96.0f / 400);

    object->Transform().sizeDelta = {800, 100};
    // The new width is followed during a frame, so the step has to come before the reading.
    runtime.Step(0.02);
    EXPECT_FLOAT_EQ(image->PixelsPerUnitMultiplier(), 96.0f / 800);
}

TEST_F(SizingHelperTest, ScrollRectHelperResetsTheContentWhenShownIfAsked) {
    for (bool reset : {true, false}) {
        Engine::Object* object = nullptr;
        Engine::ScrollView* scroll = nullptr;
        {
            Engine::ConstructionBatch batch;
            object = Engine::Object::Create("List", canvas);
            scroll = object->AddComponent<Engine::ScrollView>();
            scroll->content = &Engine::Object::Create("Content", object)->Transform();
            object->AddComponent<ScrollRectHelper>()->resetContentOnEnable = reset;
        }
        // Moved only after the batch has closed, so a reset when the object is first enabled
        // cannot account for the result; the switch off and on below has to do it.
        scroll->content->anchoredPosition = {0, 640};
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(scroll->content->anchoredPosition,
                  reset ? Engine::Vector2(0, 0) : Engine::Vector2(0, 640));
    }
}

TEST_F(SizingHelperTest, RandomVerticalGradientColorPicksEachPairAtRandom) {
    using Engine::Color;
    // No two pairs are equal, so a match identifies exactly one index.
    const std::vector<ColorPair> pairs = {{Color::FromHex(0xFFE8C7), Color::FromHex(0xF7B58C)},
                                          {Color::FromHex(0x4DABF7), Color::FromHex(0x748FFC)},
                                          {Color::FromHex(0x69DB7C), Color::FromHex(0x38D9A9)}};
    std::set<std::size_t> picked;
    // With equal chances, the risk that some pair is missed in 60 draws is about 3 * (2/3)^60,
    // less than one in ten billion.
    for (int i = 0; i < 60; ++i) {
        Engine::VerticalGradient* gradient = nullptr;
        {
            Engine::ConstructionBatch batch;
            auto* object = Engine::Object::Create("Background", canvas);
            gradient = object->AddComponent<Engine::VerticalGradient>();
            object->AddComponent<RandomVerticalGradientColor>(gradient)->colors = pairs;
        }
        // Both colours must come from the same pair; a top from one and a bottom from another
        // finds no match, and the assertion ends the test before the index is used.
        auto match = std::find_if(pairs.begin(), pairs.end(), [&](const ColorPair& p) {
            return p.First == gradient->TopColor() && p.Second == gradient->BottomColor();
        });
        ASSERT_NE(match, pairs.end());
        picked.insert(std::size_t(match - pairs.begin()));
    }
    EXPECT_EQ(picked.size(), pairs.size()) << "every pair turns up in 60 draws";
}
