/*
 * Builds the settings card from top to bottom: two switch rows, a language chooser and the
 * player's name field. The offsets are fixed and count from the top of the frame's body, so a new
 * row means moving those below it and the card's height. The toggles, the chooser and its label go
 * to the SettingsPopup component as parts, while the name field is served by its own UsernameInput
 * component.
 */
#include "Scenes/Popups/SettingsPopupTemplate.h"

#include "Game/App/UsernameInput.h"
#include "Scenes/Popups/ChangeUsernamePopupTemplate.h"
#include "Scenes/Popups/SettingRow.h"

namespace Halvane::Quillory {

namespace {
constexpr float k_cardWidth = 920;
// The switches are placed by their distance from the left, so this has to equal the real width of
// the body.
constexpr float k_width = k_cardWidth - 2 * Style::k_margin; // of the card's content
} // namespace

SettingsPopup* SettingsPopupTemplate::Create(Engine::Object* parent) {
    Kit::PopupFrame popup(parent, "SettingsPopup", {k_cardWidth, 1340},
                          Engine::LocalizedString("Settings", "title"));
    Engine::Object* body = popup.body;
    // Each row gets a node of its own that fills the body, and its offset goes to the row instead
    // of the node. The separate parents keep the equally named Name and Switch children of the
    // rows apart.
    auto* music = SettingRow::WithSwitch(Kit::Node(body, "Music", Place::Fill()), 0, k_width,
                                         Engine::LocalizedString("Settings", "music"));
    auto* sound = SettingRow::WithSwitch(Kit::Node(body, "Sound", Place::Fill()), 120, k_width,
                                         Engine::LocalizedString("Settings", "sound"));

    Engine::Object* language = Kit::Node(body, "Language", Place::Fill());
    SettingRow::Name(language, 240, Engine::LocalizedString("Settings", "language"));
    Engine::Object* chooser = Kit::Node(language, "Chooser", Place::TopRight(0, 247, 460, 96));
    Kit::Shape(chooser, Style::Palette::Field, 28);
    Kit::MakePressable(chooser);
    auto* chooserButton = chooser->AddComponent<Engine::Button>();
    // The target graphic is the image that Kit::Shape put on the chooser, so the shape has to be
    // made before this lookup.
    chooserButton->targetGraphic = chooser->GetComponent<Engine::Image>();
    auto* current = Kit::Text(chooser, "Current", Place::Fill(28, 0, 28, 0), std::string(),
                              Style::Face::BodyBold, Style::TypeSize::Small);
    current->SetWrapping(false);

    Engine::Object* name = Kit::Node(body, "PlayerName", Place::Fill());
    Kit::Text(name, "Name", Place::Top(372, 48), Engine::LocalizedString("Settings", "username"),
              Style::Face::Body, Style::TypeSize::Small, Style::Palette::SecondaryText,
              Engine::HorizontalAlignment::Left);
    // The caption above ends at 372 + 48 = 420, which leaves a gap of 8. The character limit is
    // the one of the rename popup, so both places accept names of the same length.
    auto* field = Kit::TextField(name, "Field", Place::Top(428, 120),
                                 Engine::LocalizedString("Username", "placeholder"),
                                 ChangeUsernamePopupTemplate::k_characterLimit);
    field->GetObject()->AddComponent<UsernameInput>(UsernameInput::Parts{.input = field});

    return popup.Add<SettingsPopup>(SettingsPopup::Parts{.frame = popup.parts,
                                                         .musicToggle = music,
                                                         .soundToggle = sound,
                                                         .languageButton = chooserButton,
                                                         .languageText = current});
}

} // namespace Halvane::Quillory
