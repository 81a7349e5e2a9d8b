// Buttons, toggles and the input field driven by pointer and keyboard events.
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Engine/UI/UIFixture.h"

#include <string>
#include <vector>

namespace {

using Engine::Vector2;

class WidgetsTest : public TestSupport::UIFixture {
protected:
    // Puts an image and then the widget on one object, placed by its bottom-left corner in screen
    // pixels. A test that needs the image fetches it from the widget's object.
    template <class T> T* Widget(const char* name, float x, float y, float w = 200, float h = 100) {
        Engine::Object* o = Place(canvasObject, name, x, y, w, h);
        o->AddComponent<Engine::Image>();
        return o->AddComponent<T>();
    }
    // Press and release are queued together and handled in one frame, in that order, so a tap
    // counts even when it lasts no longer than a frame.
    void Tap(Vector2 p) {
        ui->Events().QueuePointerDown(p);
        ui->Events().QueuePointerUp(p);
        Frame();
    }
    void Type(const std::string& text) {
        ui->Events().QueueText(text);
        Frame();
    }
    void Press(Engine::Key key) {
        ui->Events().QueueKey(key);
        Frame();
    }
};

TEST_F(WidgetsTest, ButtonRaisesItsEventsOnlyWhileInteractableAndTintsItsGraphic) {
    auto* button = Widget<Engine::Button>("Button", 0, 0);
    auto* face = button->GetObject()->GetComponent<Engine::Image>();
    button->targetGraphic = face;
    std::vector<std::string> heard;
    button->Clicked.Add([&] { heard.push_back("click"); });
    button->Down.Add([&] { heard.push_back("down"); });
    button->Up.Add([&] { heard.push_back("up"); });

    ui->Events().QueuePointerDown({50, 50});
    Frame();
    // The press is still held here, so the pressed tint can be seen; Tap would already have
    // released it.
    EXPECT_EQ(face->transitionTint, button->colors.pressed);
    ui->Events().QueuePointerUp({50, 50});
    Frame();
    // The click comes after the release, not with the press.
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(face->transitionTint, button->colors.normal);

    heard.clear();
    button->SetInteractable(false);
    Tap({50, 50});
    // A button that isn't interactable raises none of the three events, not just no click.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(face->transitionTint, button->colors.disabled);

    button->SetInteractable(true);
    // The button's own flag is true again, so the group alone makes it refuse presses.
    button->GetObject()->AddComponent<Engine::CanvasGroup>()->interactable = false;
    // The group's field is set directly, with no call to the button, so a frame runs before the
    // tint is checked.
    Frame();
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(face->transitionTint, button->colors.disabled);
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOnAndSetWithoutNotifyStaysQuiet) {
    auto* group = canvasObject->AddComponent<Engine::ToggleGroup>();
    auto* a = Widget<Engine::Toggle>("A", 0, 0);
    auto* b = Widget<Engine::Toggle>("B", 300, 0);
    Engine::Object* mark = Place(a->GetObject(), "Check", 0, 0, 10, 10);
    // The graphic is the check mark, which the toggle enables and disables with its state.
    a->graphic = mark->AddComponent<Engine::Image>();
    a->SetGroup(group);
    b->SetGroup(group);
    std::vector<std::string> heard;
    a->ValueChanged.Add([&](bool on) { heard.push_back(std::string("a ") + (on ? "on" : "off")); });
    b->ValueChanged.Add([&](bool on) { heard.push_back(std::string("b ") + (on ? "on" : "off")); });

    Tap({50, 50});
    EXPECT_TRUE(a->IsOn());
    EXPECT_TRUE(a->graphic->Enabled());
    Tap({350, 50});
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    EXPECT_FALSE(a->graphic->Enabled());
    Tap({350, 50}); // the one that is on cannot be switched off in this group
    EXPECT_TRUE(b->IsOn());
    // Switching b on first switches a off, so "a off" is heard before "b on". The second tap on b
    // changes nothing and raises nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"a on", "a off", "b on"}));

    heard.clear();
    // The quiet setter still keeps the group's rule: b goes off, and neither toggle raises its
    // event.
    a->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(b->IsOn());
    EXPECT_EQ(group->ActiveToggle(), a);

    group->allowSwitchOff = true;
    // a is on from the quiet call above, so this tap switches it off, which the group now allows.
    Tap({50, 50});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, InputFieldEditsAtTheCaretWithinItsLimitAndEndsEditing) {
    auto* field = Widget<Engine::InputField>("Field", 0, 0, 600, 100);
    Engine::Object* textObject = Place(field->GetObject(), "Text", 0, 0, 600, 100);
    auto* text = textObject->AddComponent<Engine::Label>();
    Engine::Object* hint = Place(field->GetObject(), "Placeholder", 0, 0, 600, 100);
    auto* placeholder = hint->AddComponent<Engine::Label>();
    field->SetTextComponent(text);
    field->placeholder = placeholder;
    // The limit counts characters, not bytes: the ë takes two bytes in UTF-8 but uses up one of
    // the six.
    field->characterLimit = 6;
    // Set before the handlers are added, so it isn't among the changes counted below.
    field->SetText("");
    std::vector<std::string> ended, changed;
    field->EndEdit.Add([&](const std::string& s) { ended.push_back(s); });
    field->ValueChanged.Add([&](const std::string& s) { changed.push_back(s); });
    bool keyboardOpen = false;
    // Stands in for the platform's on-screen keyboard: the event system calls it with true when a
    // field takes the focus and with false when it loses it.
    ui->Events().textInputSwitch = [&](bool on) { keyboardOpen = on; };

    Type("ignored"); // not focused yet
    EXPECT_EQ(field->Text(), "");
    EXPECT_TRUE(placeholder->Enabled());

    Tap({100, 50});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(keyboardOpen);
    Type("Zoë");
    EXPECT_EQ(field->Text(), "Zoë");
    EXPECT_EQ(text->Text(), "Zoë");
    EXPECT_FALSE(placeholder->Enabled());
    // Moves the caret from 3 to 2, between o and ë. Moving it is not a change of the text.
    Press(Engine::Key::Left);
    Press(Engine::Key::Backspace); // removes the o before the caret
    EXPECT_EQ(field->Text(), "Zë");
    Type("<b>\x01xyz"); // control characters dropped, tags kept as text, cut to the limit
    // "Zë" leaves room for four characters, so "<b>x" goes in at caret position 1 and "yz" is cut
    // off. The caret ends behind the inserted part, at 1 + 4 = 5.
    EXPECT_EQ(field->Text(), "Z<b>xë");
    EXPECT_EQ(field->CaretPosition(), 5);
    Press(Engine::Key::Enter);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(keyboardOpen);
    EXPECT_EQ(ended, (std::vector<std::string>{"Z<b>xë"}));
    // The three are the typed name, the deletion and the insertion; a whole piece of text counts
    // as one change.
    EXPECT_EQ(changed.size(), 3u);

    Tap({100, 50});
    // The point lies outside the field, which ends at x 600 and y 100.
    Tap({900, 900}); // a press elsewhere takes the focus away
    EXPECT_FALSE(field->IsFocused());
    // Losing the focus ends the editing as Enter does, and the event is raised although the text
    // did not change.
    EXPECT_EQ(ended.size(), 2u);
}

} // namespace
