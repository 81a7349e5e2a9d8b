/*
 * Builds the row pieces that the settings and report cards share. WithSwitch calls Name for the
 * text and adds a switch at the right end; Pressable makes a whole panel into a button and can
 * hand its label back. Callers give positions from the top of the parent and wire up what a press
 * does.
 */
#include "Scenes/Settings/SettingRow.h"

namespace Halvane::Quillory::SettingRow {

void Name(Engine::Object* parent, float y, const Kit::Words& name) {
    Kit::Text(parent, "Name", Place::Top(y, k_height), name, Style::Face::BodyBold,
              Style::TypeSize::Body, Style::Palette::PrimaryText,
              Engine::HorizontalAlignment::Left);
}

Engine::Toggle* WithSwitch(Engine::Object* parent, float y, float width, const Kit::Words& name) {
    Name(parent, y, name);
    // The switch is placed by its centre: half its width in from the right end, so its edge meets
    // width, and half a row down, so y = 120 gives 175.
    return Kit::Switch(parent, "Switch", {width - Style::k_switchSize.x / 2, y + k_height / 2},
                       true);
}

Engine::Button* Pressable(Engine::Object* parent, std::string name, const Place& place,
                          const Kit::Words& text, Engine::Label** label) {
    Engine::Object* row = Kit::Node(parent, std::move(name), place);
    Kit::Shape(row, Style::Palette::Field, 28);
    Kit::MakePressable(row);
    auto* words = Kit::Text(row, "Text", Place::Fill(32, 0, 32, 0), text, Style::Face::BodyBold,
                            Style::TypeSize::Small, Style::Palette::PrimaryText,
                            Engine::HorizontalAlignment::Left);
    words->SetWrapping(false);
    // Callers that change or read the text later pass a pointer to receive the label; the others
    // leave it null.
    if (label)
        *label = words;
    auto* button = row->AddComponent<Engine::Button>();
    button->targetGraphic = row->GetComponent<Engine::Image>();
    return button;
}

} // namespace Halvane::Quillory::SettingRow
