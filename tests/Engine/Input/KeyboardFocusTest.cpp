// The keyboard's way through the interface: Tab and the arrows move the focus over what a press
// could reach, Enter and Space press it, a widget of its own takes keys first, keys nobody used
// go on, and the focus follows screens that cover and uncover each other.
#include "Engine/UI/UIFixture.h"

#include "Engine/Core/Component.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiTreeWriter.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Engine::Key;

// A widget of its own that keeps Left and Right for itself.
struct Slider : Engine::Component, Engine::IFocusHandler {
    bool OnFocusedKey(Key key) override {
        if (key != Key::Left && key != Key::Right)
            return false;
        value += key == Key::Right ? 1 : -1;
        return true;
    }
    void OnFocusChanged(bool focused) override { changes.push_back(focused); }
    int value = 0;
    std::vector<bool> changes;
};

class KeyboardFocusTest : public TestSupport::UIFixture {
protected:
    // A 3 × 2 grid of buttons, named by row and column from the top left: A1 A2 A3 / B1 B2 B3.
    KeyboardFocusTest() {
        screen = Place(canvasObject, "Screen", 0, 0, 1080, 1920);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column) {
                const std::string name = std::string(1, char('A' + row)) + char('1' + column);
                buttons.push_back(
                    MakeButton(screen, name, 100 + 300 * column, 1500 - 400 * row + 10 * column));
            }
        Frame();
    }
    Engine::Button* MakeButton(Engine::Object* parent, const std::string& name, float x, float y) {
        Engine::Object* o = Place(parent, name, x, y, 200, 100);
        o->AddComponent<Engine::Image>();
        return o->AddComponent<Engine::Button>();
    }
    Engine::KeyboardFocus& Keyboard() { return ui->Events().Keyboard(); }
    std::string Focused() { return Keyboard().Focused() ? Keyboard().Focused()->Name() : "none"; }
    void Press(Key key) {
        ui->Events().QueueKey(key);
        Frame();
    }
    std::vector<std::string> Walk(Key key, int steps) {
        std::vector<std::string> seen;
        for (int i = 0; i < steps; ++i) {
            Press(key);
            seen.push_back(Focused());
        }
        return seen;
    }
    // A popup's scrim over the whole screen, with one button of its own.
    Engine::Object* OpenPopup() {
        Engine::Object* popup = Place(canvasObject, "Popup", 0, 0, 1080, 1920);
        popup->AddComponent<Engine::Image>();
        MakeButton(popup, "Close", 800, 1700);
        Frame();
        return popup;
    }

    Engine::Object* screen = nullptr;
    std::vector<Engine::Button*> buttons;
};

TEST_F(KeyboardFocusTest, TabWalksWhatAPressCouldReachInReadingOrderAndBackTabBack) {
    // Rows whose buttons are not quite level stay rows; the grid is read row by row.
    EXPECT_EQ(Walk(Key::Tab, 7),
              (std::vector<std::string>{"A1", "A2", "A3", "B1", "B2", "B3", "A1"}));
    EXPECT_EQ(Walk(Key::BackTab, 2), (std::vector<std::string>{"B3", "B2"}));

    // Out of reach: a disabled button, one in a group that takes no touches, one hidden, and
    // one under another's picture.
    buttons[1]->SetInteractable(false);
    buttons[2]->GetObject()->AddComponent<Engine::CanvasGroup>()->interactable = false;
    buttons[3]->GetObject()->SetActive(false);
    Place(screen, "Cover", 350, 1080, 300, 300)->AddComponent<Engine::Image>();
    Frame();
    EXPECT_EQ(Focused(), "A1") << "B2 went under the cover: the first widget took the focus";
    EXPECT_EQ(Walk(Key::Tab, 3), (std::vector<std::string>{"B3", "A1", "B3"}));
}

TEST_F(KeyboardFocusTest, ArrowsMoveToTheNearestWidgetInTheirDirection) {
    Press(Key::Down); // nothing has the focus: the first widget takes it
    EXPECT_EQ(Focused(), "A1");
    const std::pair<Key, const char*> steps[] = {{Key::Right, "A2"}, {Key::Down, "B2"},
                                                 {Key::Right, "B3"}, {Key::Right, "B3"},
                                                 {Key::Up, "A3"},    {Key::Left, "A2"}};
    for (auto [key, expected] : steps) {
        Press(key);
        EXPECT_EQ(Focused(), expected);
    }
}

TEST_F(KeyboardFocusTest, EnterAndSpacePressWhatHasTheFocus) {
    std::vector<std::string> heard;
    buttons[0]->Down.Add([&] { heard.push_back("down"); });
    buttons[0]->Up.Add([&] { heard.push_back("up"); });
    buttons[0]->Clicked.Add([&] { heard.push_back("click"); });
    Press(Key::Tab);
    Press(Key::Enter);
    EXPECT_EQ(heard, std::vector<std::string>{"down"}) << "pressed for a moment first";
    EXPECT_TRUE(buttons[0]->IsPressed());
    for (int i = 0; i < 8; ++i)
        Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click"}));

    // A switch flips; a text field starts editing and keeps every key but Tab.
    auto* toggleObject = Place(screen, "Switch", 100, 400, 120, 60);
    toggleObject->AddComponent<Engine::Image>();
    auto* toggle = toggleObject->AddComponent<Engine::Toggle>();
    auto* fieldObject = Place(screen, "Field", 100, 200, 600, 100);
    fieldObject->AddComponent<Engine::Image>();
    auto* field = fieldObject->AddComponent<Engine::InputField>();
    field->SetTextComponent(
        Place(fieldObject, "Text", 0, 0, 600, 100)->AddComponent<Engine::Label>());
    Frame();
    std::vector<Key> unused;
    ui->Events().UnusedKey.Add([&](Key key) { unused.push_back(key); });
    Keyboard().SetFocused(toggleObject);
    Press(Key::Space);
    EXPECT_TRUE(toggle->IsOn());

    Keyboard().SetFocused(fieldObject);
    Press(Key::Enter);
    EXPECT_TRUE(field->IsFocused());
    ui->Events().QueueText("ab");
    Press(Key::Left);
    Press(Key::Escape); // ends the editing, and goes no further
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->Text(), "ab");
    EXPECT_TRUE(unused.empty());
    Press(Key::Enter);
    Press(Key::Tab); // ends the editing and moves on
    EXPECT_FALSE(field->IsFocused());
    EXPECT_NE(Focused(), "Field");
    Press(Key::Escape);
    EXPECT_EQ(unused, std::vector<Key>{Key::Escape});
}

TEST_F(KeyboardFocusTest, AWidgetOfItsOwnTakesTheKeysItWantsFirst) {
    auto* sliderObject = Place(screen, "Slider", 100, 700, 800, 100);
    sliderObject->AddComponent<Engine::Image>();
    auto* slider = sliderObject->AddComponent<Slider>();
    Frame();
    Keyboard().SetFocused(sliderObject);
    Press(Key::Right);
    Press(Key::Right);
    Press(Key::Left);
    EXPECT_EQ(slider->value, 1);
    EXPECT_EQ(Focused(), "Slider") << "Left and Right stayed with it";
    Press(Key::Up);
    EXPECT_EQ(Focused(), "B2") << "what it does not want moves the focus";
    EXPECT_EQ(slider->changes, (std::vector<bool>{true, false}));
}

TEST_F(KeyboardFocusTest, TheFocusShowsForTheKeyboardAndFollowsScreensThatCoverAndUncover) {
    Keyboard().SetFocused(buttons[4]->GetObject());
    EXPECT_FALSE(Keyboard().RingShown()) << "not moved by the keyboard yet";
    Press(Key::Right);
    EXPECT_EQ(Focused(), "B3");
    EXPECT_TRUE(Keyboard().RingShown());

    // A popup covers the screen: its own button gets the focus; when it goes, B3 gets it back.
    Engine::Object* popup = OpenPopup();
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(Focused(), "Close");
    Engine::Object::Destroy(popup);
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(Focused(), "B3");

    // A press hides the focus and moves it to what was pressed.
    ui->Events().QueuePointerDown({150, 1550});
    ui->Events().QueuePointerUp({150, 1550});
    Frame();
    EXPECT_EQ(Focused(), "A1");
    EXPECT_FALSE(Keyboard().RingShown());
    popup = OpenPopup();
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(Focused(), "none") << "after a press, a screen that opens takes no focus";

    // Unless the focus is always shown.
    Keyboard().alwaysShown = true;
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(Focused(), "Close");
    EXPECT_TRUE(Keyboard().RingShown());
}

TEST_F(KeyboardFocusTest, AListScrollsToTheWidgetThatGetsTheFocus) {
    // Under the grid, a list 600 tall of six rows 200 tall: rows 0 to 2 in sight.
    Engine::Object* view = Place(screen, "List", 100, 100, 800, 600);
    view->AddComponent<Engine::Image>();
    view->AddComponent<Engine::RectMask>();
    Engine::Object* rows = Place(view, "Rows", 0, -600, 800, 1200);
    for (int i = 0; i < 6; ++i)
        MakeButton(rows, "Row" + std::to_string(i), 100, 1010 - 200 * float(i))
            ->GetObject()
            ->Transform()
            .sizeDelta = {600, 180};
    auto* scroll = view->AddComponent<Engine::ScrollView>();
    scroll->content = &rows->Transform();
    Frame();
    auto inSight = [&](const std::string& name) {
        auto corners = rows->Find(name)->Transform().WorldCorners();
        return corners[0].y >= 100 - 0.5f && corners[2].y <= 700 + 0.5f;
    };
    ASSERT_FALSE(inSight("Row5"));

    Keyboard().SetFocused(buttons[4]->GetObject()); // B2, above the list
    for (int i = 0; i < 6; ++i) {
        Press(Key::Down);
        const std::string row = "Row" + std::to_string(i);
        EXPECT_EQ(Focused(), row);
        EXPECT_TRUE(inSight(row)) << row << " scrolled into sight";
    }
    EXPECT_FALSE(inSight("Row0"));
    EXPECT_EQ(Walk(Key::Tab, 1), std::vector<std::string>{"A1"}) << "the list's end, then round";
    EXPECT_EQ(Walk(Key::BackTab, 1), std::vector<std::string>{"Row5"});
    Press(Key::BackTab); // Row 4, in sight already: nothing moves
    const Engine::Vector2 at = rows->Transform().anchoredPosition;
    EXPECT_EQ(Focused(), "Row4");
    for (int i = 0; i < 4; ++i)
        Press(Key::Up);
    EXPECT_EQ(Focused(), "Row0");
    EXPECT_TRUE(inSight("Row0"));
    EXPECT_NE(rows->Transform().anchoredPosition, at);

    // Covered by a popup, the rows out of sight are out of reach with the rest of the list.
    OpenPopup();
    EXPECT_EQ(Walk(Key::Tab, 2), (std::vector<std::string>{"Close", "Close"}));
}

TEST_F(KeyboardFocusTest, AScrollingTextTakesTheFocusOnlyWhileItOverflowsAndTheArrowsScrollIt) {
    // Under the grid, a text 600 tall in a view 300 tall that the keyboard scrolls.
    Engine::Object* view = Place(screen, "Text", 100, 400, 800, 300);
    view->AddComponent<Engine::Image>();
    view->AddComponent<Engine::RectMask>();
    Engine::Object* text = Place(view, "Lines", 0, -300, 800, 600);
    auto* scroll = view->AddComponent<Engine::ScrollView>();
    scroll->content = &text->Transform();
    scroll->movementType = Engine::ScrollView::MovementType::Clamped;
    scroll->keyboardScrolls = true;
    Frame();

    Keyboard().SetFocused(buttons[5]->GetObject()); // B3, before it in reading order
    Press(Key::Tab);
    ASSERT_EQ(Focused(), "Text");
    std::vector<float> offsets;
    for (int i = 0; i < 4; ++i) {
        Press(Key::Down);
        offsets.push_back(text->Transform().anchoredPosition.y);
    }
    // Two steps of 120 and the last 60 to the end; the key after the end moves the focus on,
    // here to nothing below, so it stays.
    EXPECT_EQ(offsets, (std::vector<float>{-180, -60, 0, 0}));
    EXPECT_EQ(Focused(), "Text");
    Press(Key::Up);
    EXPECT_EQ(text->Transform().anchoredPosition.y, -120);
    Press(Key::Left); // not its axis
    EXPECT_NE(Focused(), "Text");

    // Text that fits is no stop for Tab.
    text->Transform().sizeDelta = {800, 300};
    text->Transform().anchoredPosition = {0, 0};
    Frame();
    EXPECT_EQ(std::ranges::count(Walk(Key::Tab, 7), "Text"), 0);
}

TEST_F(KeyboardFocusTest, TheUiTreeNamesTheFocusedNodeAndTheStateOfSwitches) {
    auto* toggleObject = Place(screen, "Switch", 100, 400, 120, 60);
    toggleObject->AddComponent<Engine::Image>();
    toggleObject->AddComponent<Engine::Toggle>()->SetIsOnWithoutNotify(true);
    const std::string file =
        ::testing::TempDir() + "keyboard-focus-" + std::to_string(::getpid()) + ".json";
    Engine::UiTreeWriter writer(runtime, *ui, file);
    Press(Key::Tab);
    const auto tree = nlohmann::json::parse(writer.Describe());
    EXPECT_EQ(tree["focus"], "Canvas/Screen/A1");
    EXPECT_EQ(tree["focusShown"], true);
    for (const auto& node : tree["nodes"]) {
        EXPECT_EQ(node.contains("focused"), node["path"] == "Canvas/Screen/A1") << node["path"];
        EXPECT_EQ(node.contains("on"), node["path"] == "Canvas/Screen/Switch") << node["path"];
    }
    std::filesystem::remove(file);
}

} // namespace
