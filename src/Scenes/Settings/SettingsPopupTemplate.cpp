/*
 * Builds the settings popup from top to bottom at fixed offsets: two switches, the language
 * chooser, the player's name field and a column of action buttons. Create hands the switches and
 * the chooser to SettingsPopup as Parts, while the name field and the actions each carry a
 * component of their own that does their work. OutsideActions makes its buttons from a table and
 * attaches the component named in each entry. SharePicture is passed to the share button as a
 * function, so building the popup does not render the picture.
 */
#include "Scenes/Settings/SettingsPopupTemplate.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/UI/OffscreenRender.h"
#include "Engine/UI/VerticalGradient.h"
#include "Game/Accessibility/AccessibilityButton.h"
#include "Game/Leaderboard/UsernameInput.h"
#include "Game/Settings/InformationButtons.h"
#include "Game/Sharing/RateGameButton.h"
#include "Game/Sharing/ShareGameButton.h"
#include "Scenes/Kit/Logo.h"
#include "Scenes/Leaderboard/ChangeUsernamePopupTemplate.h"
#include "Scenes/Settings/SettingRow.h"

namespace Halvane::Quillory {

namespace {

constexpr float k_cardWidth = Style::k_widePopupWidth;
constexpr float k_width = k_cardWidth - 2 * Style::k_margin; // of the card's content
// The name field ends at 428 + 120 = 548, which leaves 42 above the first action.
constexpr float k_actionsTop = 590;
constexpr float k_actionHeight = 96;
constexpr float k_actionGap = Style::k_grid;

// The picture the game is shared with: the logo and the tagline on the sunrise, drawn once.
std::shared_ptr<const Engine::Texture> SharePicture() {
    // Declared outside the block because the render and the Destroy below still need it.
    Engine::Object* stage = nullptr;
    {
        // The block ends the batch before the stage is rendered, so the picture is taken of a
        // finished tree.
        Engine::ConstructionBatch batch;
        // Without a parent the stage stands apart from the game's own tree, so this function has
        // to destroy it.
        stage = Kit::Node(nullptr, "SharePicture", Place::Fill());
        Engine::Object* sky = Kit::Node(stage, "Sky", Place::Fill());
        Kit::Shape(sky, Engine::Color::White(), 0);
        sky->AddComponent<Engine::VerticalGradient>()->SetColors(Style::Palette::BackgroundTop,
                                                                 Style::Palette::BackgroundBottom);
        // Offsets run from the middle, with negative values upwards: the logo covers -105 to 25
        // and the tagline 80 to 140, which leaves 55 between them.
        Kit::Logo(stage, Place::Middle(0, -40, 880, 130));
        Kit::Text(stage, "Tagline", Place::Middle(0, 110, 900, 60),
                  Engine::LocalizedString("MainMenu", "tagline"), Style::Face::Body,
                  Style::TypeSize::Body, Style::Palette::SecondaryText);
    }
    auto picture = Engine::RenderToTexture(*stage, {1080, 1080}, 1);
    // The picture is held by its own shared pointer and is returned after the stage is gone. No
    // copy is kept here, so another call builds and renders again.
    Engine::Object::Destroy(stage);
    return picture;
}

// The buttons that lead out of the game, one under the other.
void OutsideActions(Engine::Object* body) {
    Engine::Object* actions = Kit::Node(body, "Actions", Place::Fill());
    // One button of the column: its object name, its text and the step that gives it its
    // behaviour. attach is a plain function pointer, so the lambdas in the table cannot capture
    // anything.
    struct Action {
        const char* name;
        Engine::LocalizedString text;
        void (*attach)(Engine::Object* button);
    };
    // Shortens the entries whose text is in the "Settings" table; the accessibility title comes
    // from another table and is written out.
    auto settings = [](const char* key) { return Engine::LocalizedString("Settings", key); };
    const Action list[] = {
        // The accessibility options have a popup of their own, first of the ways on.
        {"Accessibility", Engine::LocalizedString("Accessibility", "title"),
         [](Engine::Object* o) { o->AddComponent<AccessibilityButton>(); }},
        {"Rate", settings("rateUs"), [](Engine::Object* o) { o->AddComponent<RateGameButton>(); }},
        {"Share", settings("shareGame"),
         [](Engine::Object* o) {
             // The function goes in without being called, and the message as a localized string
             // rather than as finished text.
             o->AddComponent<ShareGameButton>(ShareGameButton::Parts{
                 .logoTex = SharePicture,
                 .shareMessage = Engine::LocalizedString("Share", "shareMessage")});
         }},
        {"Report", settings("reportProblem"),
         [](Engine::Object* o) { o->AddComponent<ReportButton>(); }},
        {"MoreGames", settings("moreGames"),
         [](Engine::Object* o) { o->AddComponent<MoreGameButton>(); }},
        {"Credits", settings("musicLicenses"),
         [](Engine::Object* o) { o->AddComponent<MusicLicensesButton>(); }},
    };
    // Buttons follow in table order, each 96 plus a gap further down: the third starts at 590 + 2
    // * (96 + k_actionGap).
    float y = k_actionsTop;
    for (const Action& action : list) {
        Engine::Button* button =
            SettingRow::Pressable(actions, action.name, Place::Top(y, k_actionHeight), action.text);
        // Pressable has already put the Button on this object, so the attached component joins it
        // there.
        action.attach(button->GetObject());
        y += k_actionHeight + k_actionGap;
    }
}

} // namespace

SettingsPopup* SettingsPopupTemplate::Create(Engine::Object* parent) {
    // The height is a fixed number, not worked out from the table: another action needs 96 +
    // k_actionGap more.
    Kit::PopupFrame popup(parent, "SettingsPopup", {k_cardWidth, 1462},
                          Engine::LocalizedString("Settings", "title"));
    Engine::Object* body = popup.body;
    auto* music = SettingRow::WithSwitch(Kit::Node(body, "Music", Place::Fill()), 0, k_width,
                                         Engine::LocalizedString("Settings", "music"));
    // Rows are SettingRow::k_height = 110 high and start 120 apart, which leaves 10 between them.
    auto* sound = SettingRow::WithSwitch(Kit::Node(body, "Sound", Place::Fill()), 120, k_width,
                                         Engine::LocalizedString("Settings", "sound"));

    Engine::Object* language = Kit::Node(body, "Language", Place::Fill());
    SettingRow::Name(language, 240, Engine::LocalizedString("Settings", "language"));
    Engine::Label* current = nullptr;
    // The text starts empty and its label goes to SettingsPopup as languageText. The button is 96
    // high in a row of 110, so it starts 7 lower than the row, at 247, to share its middle.
    Engine::Button* chooserButton = SettingRow::Pressable(
        language, "Chooser", Place::TopRight(0, 247, 460, 96), std::string(), &current);
    // Pressable sets its text to the left; in this short button it is centred instead. current is
    // filled by then, since Pressable writes the label whenever it is given a pointer.
    current->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);

    Engine::Object* name = Kit::Node(body, "PlayerName", Place::Fill());
    Kit::Text(name, "Name", Place::Top(372, 48), Engine::LocalizedString("Settings", "username"),
              Style::Face::Body, Style::TypeSize::Small, Style::Palette::SecondaryText,
              Engine::HorizontalAlignment::Left);
    // The limit is the constant of the username popup, so the two places do not each hold a
    // number. The caption above ends at 372 + 48 = 420, 8 before the field.
    auto* field = Kit::TextField(name, "Field", Place::Top(428, 120),
                                 Engine::LocalizedString("Username", "placeholder"),
                                 ChangeUsernamePopupTemplate::k_characterLimit);
    // UsernameInput sits on the field's own object and is not among the Parts below, so
    // SettingsPopup gets no reference to it from here.
    field->GetObject()->AddComponent<UsernameInput>(UsernameInput::Parts{.input = field});
    OutsideActions(body);

    return popup.Add<SettingsPopup>(SettingsPopup::Parts{.frame = popup.parts,
                                                         .musicToggle = music,
                                                         .soundToggle = sound,
                                                         .languageButton = chooserButton,
                                                         .languageText = current});
}

} // namespace Halvane::Quillory
