#pragma once
// A row of a settings card: its name on the left and, for a switch, the switch on the right.
#include "Engine/Core/Object.h"
#include "Engine/UI/Toggle.h"
#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory::SettingRow {

constexpr float k_height = 110;

// The row's name, at y from the top of parent, as wide as parent.
void Name(Engine::Object* parent, float y, const Kit::Words& name);
// A named row with a switch at its right end; width is the parent's.
Engine::Toggle* WithSwitch(Engine::Object* parent, float y, float width, const Kit::Words& name);
// A pressable row on a field-coloured panel, its text at the left: a choice or a way on.
Engine::Button* Pressable(Engine::Object* parent, std::string name, const Place& place,
                          const Kit::Words& text, Engine::Label** label = nullptr);

} // namespace Halvane::Quillory::SettingRow
