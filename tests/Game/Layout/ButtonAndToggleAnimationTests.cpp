/*
 * Plays pointer and toggle events against animated widgets and checks scale, handle position and
 * colour at chosen moments. Each test builds its objects in a construction batch, sends an event
 * and lets time pass through Run, the only place where frames are stepped. Readings between two
 * calls to Run therefore show what an event changed at once, and readings after it show what the
 * animation did.
 */
#include "Game/Layout/BounceEffectButton.h"
#include "Game/Layout/ToggleAnim.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory;

namespace {

struct ButtonAndToggleAnimationTest : ::testing::Test {
    Engine::Runtime runtime;
    Engine::PointerEventData pointer;

    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest number of frames: 0.15 / 0.05 can come out just below
        // 3, and plain truncation would then run 2 frames.
        for (int i = 0; i < int(seconds / 0.05 + 0.5); ++i)
            runtime.Step(0.05);
    }
    Engine::Button* MakeButton(MethodCall methodCall) {
        // The batch lasts until the function returns, so methodCall is already set when it closes.
        Engine::ConstructionBatch batch;
        auto* object = Engine::Object::Create("Button");
        auto* button = object->AddComponent<Engine::Button>();
        object->AddComponent<BounceEffectButton>()->methodCall = methodCall;
        return button;
    }
    static float Scale(Engine::Button* button) { return button->Transform().localScale.x; }
};

} // namespace

TEST_F(ButtonAndToggleAnimationTest, OnDownShrinksWhilePressedAndGrowsBackOnRelease) {
    Engine::Button* button = MakeButton(MethodCall::OnDown);
    button->OnPointerDown(pointer);
    Run(0.1);
    EXPECT_FLOAT_EQ(Scale(button), 0.9f);
    Run(0.3);
    EXPECT_FLOAT_EQ(Scale(button), 0.9f) << "held down";
    button->OnPointerUp(pointer);
    Run(0.1);
    // Growing back takes more than 0.1 s but is over after 0.2 s, so this reading must lie
    // strictly between the two scales.
    EXPECT_GT(Scale(button), 0.9f);
    EXPECT_LT(Scale(button), 1);
    Run(0.1);
    EXPECT_FLOAT_EQ(Scale(button), 1);
}

TEST_F(ButtonAndToggleAnimationTest, OnDownOnANonInteractableButtonDoesNotShrink) {
    Engine::Button* button = MakeButton(MethodCall::OnDown);
    button->SetInteractable(false);
    button->OnPointerDown(pointer);
    Run(0.2);
    EXPECT_FLOAT_EQ(Scale(button), 1);
}

TEST_F(ButtonAndToggleAnimationTest, OnClickBouncesOnce) {
    Engine::Button* button = MakeButton(MethodCall::OnClick);
    button->OnPointerDown(pointer);
    Run(0.1);
    EXPECT_FLOAT_EQ(Scale(button), 1) << "nothing until the click completes";
    button->OnPointerUp(pointer);
    button->OnPointerClick(pointer);
    // A single click plays both halves: down to 0.9 in 0.1 s, then back to 1 with no further
    // event.
    Run(0.1);
    EXPECT_FLOAT_EQ(Scale(button), 0.9f);
    Run(0.2);
    EXPECT_FLOAT_EQ(Scale(button), 1);
}

TEST_F(ButtonAndToggleAnimationTest, ToggleAnimSlidesTheHandleAndTintsTheBackground) {
    const Engine::Color on = Engine::Color::FromHex(0x3BB3A8),
                        off = Engine::Color::FromHex(0xC9CBD6);
    Engine::Toggle* toggle = nullptr;
    ToggleAnim* anim = nullptr;
    ToggleAnim::Parts parts; // what the switch animates
    {
        Engine::ConstructionBatch batch;
        auto* object = Engine::Object::Create("Switch");
        toggle = object->AddComponent<Engine::Toggle>();
        parts = {.handleTrans = &Engine::Object::Create("Handle", object)->Transform(),
                 .image = object->AddComponent<Engine::Image>()};
        // A y other than 0 shows that the slide changes x alone.
        parts.handleTrans->anchoredPosition.y = 7;
        anim = object->AddComponent<ToggleAnim>(parts);
        anim->handlePosX = 40;
        anim->onColor = on;
        anim->offColor = off;
    }
    EXPECT_EQ(parts.handleTrans->anchoredPosition, Engine::Vector2(-40, 7)) << "set at once";
    EXPECT_EQ(parts.image->GetColor(), off);

    toggle->SetIsOn(true);
    Run(0.15);
    // At half its time OutCubic has covered 1 - 0.5^3 = 0.875 of the way, which is x = -40 + 80 *
    // 0.875 = 30; a linear slide would stand at 0.
    EXPECT_GT(parts.handleTrans->anchoredPosition.x, 0) << "OutCubic is past half way";
    Run(0.15);
    EXPECT_EQ(parts.handleTrans->anchoredPosition, Engine::Vector2(40, 7));
    EXPECT_EQ(parts.image->GetColor(), on);

    // This change raises no notification, so it takes the switch off and on to bring the handle
    // and colour in line. No frame runs before the checks, so they are placed without a slide.
    toggle->SetIsOnWithoutNotify(false);
    toggle->GetObject()->SetActive(false);
    toggle->GetObject()->SetActive(true);
    EXPECT_EQ(parts.handleTrans->anchoredPosition, Engine::Vector2(-40, 7));
    EXPECT_EQ(parts.image->GetColor(), off);
}
