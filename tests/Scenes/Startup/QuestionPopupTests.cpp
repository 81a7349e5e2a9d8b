// The first start's notification question: a card with its message, closed by its one answer.
#include "Scenes/Startup/QuestionPopupTemplates.h"

#include "Scenes/SceneFixture.h"

#include "Engine/UI/Label.h"

using namespace Halvane::Quillory;

using QuestionPopupTest = SceneTests::SceneFixture;

TEST_F(QuestionPopupTest, TheNotificationQuestionClosesWithItsAnswer) {
    auto* popup = RequestNotificationPopupTemplate::Create(canvasObject);
    WaitForLanguages();
    bool closed = false;
    // The callback only sets a flag, so the test can tell that the closing was reported apart from
    // the popup being hidden.
    popup->OpenWithClosingCallback({}, [&] { closed = true; });
    Run(1);
    SavePng("notification-popup");
    Engine::Object* answer = popup->GetObject()->Find("Panel/Card/Body/Content/Answer");
    EXPECT_EQ(answer->Find("Face/Label")->GetComponent<Engine::Label>()->Text(), "Allow");
    // Sampled 200 units left of the centre, to read the button's face and not its label.
    EXPECT_TRUE(
        Near(PixelAt(Centre(answer) + Engine::Vector2{-200, 0}), Style::Palette::Secondary));
    Press(answer);
    // By 0.3 s after the press both must hold: callback run, object inactive.
    Run(0.3);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(popup->GetObject()->ActiveSelf());
}
