// The rename popup as the leaderboard opens it: the saved name in its field, and the save button
// handing the name on.
#include "Scenes/Leaderboard/ChangeUsernamePopupTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Game/Save/SaveSystem.h"

using namespace Halvane::Quillory;

namespace {

class ChangeUsernamePopupTest : public SceneTests::SceneFixture {
protected:
    // The loaded save is static state, so it is dropped both before and after, and the name set in
    // one test does not reach another.
    ChangeUsernamePopupTest() { SaveSystem::UnloadApp(); }
    ~ChangeUsernamePopupTest() override { SaveSystem::UnloadApp(); }
};

} // namespace

TEST_F(ChangeUsernamePopupTest, ShowsTheSavedNameAndSavesWithItsButton) {
    SaveSystem::LoadApp().Username = "Amara";
    ChangeUsernamePopup* popup = ChangeUsernamePopupTemplate::Create(canvasObject);
    std::vector<std::string> names;
    // names is declared first and so outlives the subscription, whose callback holds a reference
    // to it.
    auto subscription =
        popup->OnUsernameChanged.Subscribe([&](const std::string& n) { names.push_back(n); });
    WaitForLanguages();
    popup->Open({});
    Run(1);
    SavePng("change-username-popup");

    Engine::Object* field = popup->GetObject()->Find("Panel/Card/Body/Content/Name");
    ASSERT_TRUE(field) << "the field in the card's body";
    EXPECT_EQ(field->GetComponent<Engine::InputField>()->Text(), "Amara");
    EXPECT_EQ(field->Find("Text")->GetComponent<Engine::Label>()->Text(), "Amara");
    EXPECT_FALSE(field->Find("Placeholder")->GetComponent<Engine::Label>()->Enabled());
    // Sampled 300 to the right of the centre, off the short name, to meet the field's fill and not
    // a letter.
    EXPECT_TRUE(Near(PixelAt(Centre(field) + Engine::Vector2{300, 0}), Style::Palette::Field));

    Press(popup->GetObject()->Find("Panel/Card/Body/Content/Save"));
    Run(0.3);
    // The whole list is compared: one press hands the name on exactly once, even though it was not
    // edited.
    EXPECT_EQ(names, std::vector<std::string>{"Amara"});
    EXPECT_FALSE(popup->GetObject()->ActiveSelf());
}
