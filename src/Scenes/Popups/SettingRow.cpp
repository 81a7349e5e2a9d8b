/*
 * Lays out a settings row from a top offset: a label, and for WithSwitch a switch near the right
 * edge, which is returned for the caller to wire up.
 */
#include "Scenes/Popups/SettingRow.h"

namespace Halvane::Quillory::SettingRow {

void Name(Engine::Object* parent, float y, const Kit::Words& name) {
    Kit::Text(parent, "Name", Place::Top(y, k_height), name, Style::Face::BodyBold,
              Style::TypeSize::Body, Style::Palette::PrimaryText,
              Engine::HorizontalAlignment::Left);
}

Engine::Toggle* WithSwitch(Engine::Object* parent, float y, float width, const Kit::Words& name) {
    Name(parent, y, name);
    // The switch's centre lies 58 left of width and halfway down the row.
    return Kit::Switch(parent, "Switch", {width - 58, y + k_height / 2}, true);
}

} // namespace Halvane::Quillory::SettingRow
