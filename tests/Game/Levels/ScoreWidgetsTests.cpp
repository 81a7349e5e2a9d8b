// The score label and the score gate look at the saved score each time they come on screen.
#include "Game/Levels/CheckScoreToActive.h"
#include "Game/Levels/ScoreBar.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/Label.h"
#include "Game/Save/SaveSystem.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory;

namespace {

TEST(ScoreWidgetsTest, TheLabelAndTheGateFollowTheScoreWhenShownAgain) {
    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime;
    // Start from no loaded save, so the score set next does not depend on what an earlier test
    // left behind.
    SaveSystem::UnloadApp();
    // LoadApp() hands back the shared save rather than a copy: the score written through it here
    // is the one the label and the gate read.
    SaveSystem::LoadApp().Score = 90;

    Engine::Object* screen = Engine::Object::Create("Screen");
    Engine::Label* label = nullptr;
    Engine::Object* bonus = nullptr;
    {
        Engine::ConstructionBatch batch;
        label = Engine::Object::Create("Score", screen)->AddComponent<Engine::Label>();
        label->GetObject()->AddComponent<ScoreBar>(ScoreBar::Parts{.scoreText = label});
        bonus = Engine::Object::Create("Bonus", screen);
        Engine::Object::Create("Gate", screen)
            ->AddComponent<CheckScoreToActive>(
                CheckScoreToActive::Parts{.requiredScore = 100, .object = bonus});
    }
    EXPECT_EQ(label->Text(), "90");
    // 90 is below the required 100, so the gate has switched the bonus off.
    EXPECT_FALSE(bonus->ActiveSelf());

    SaveSystem::LoadApp().Score = 100;
    EXPECT_EQ(label->Text(), "90") << "not while it stays on screen";
    // Score and Gate are both children of the screen, so hiding and showing their parent is enough
    // to make the two look at the score again.
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(label->Text(), "100");
    EXPECT_TRUE(bonus->ActiveSelf()) << "exactly the required score opens the gate";
    SaveSystem::UnloadApp();
}

} // namespace
