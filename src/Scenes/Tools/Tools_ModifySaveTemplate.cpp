/*
 * Builds the save editing tool in two levels: a full-screen root that carries the Tools_ModifySave
 * component, and a panel below it that starts inactive. Only the panel is switched off, so the
 * component's own object stays active while nothing is shown.
 */
#include "Scenes/Tools/Tools_ModifySaveTemplate.h"

#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

Tools_ModifySave* Tools_ModifySaveTemplate::Create(Engine::Object* parent) {
    Kit::Subtree tool(parent, "Tools_ModifySave", Place::Fill());

    // A plain dark card at the top of the screen: a tool, not part of the game's look.
    Engine::Object* panel = Kit::Node(tool, "Panel", Place::Top(48, 160, 48));
    Kit::Shape(panel, Style::Palette::Tool, 24)->raycastTarget = true;
    panel->SetActive(false);

    // The right inset of 228 is the OK button's 180 plus 24 on either side of it. Change the
    // button's width and this inset together.
    Engine::Object* field = Kit::Node(panel, "Input", Place::Fill(24, 24, 228, 24));
    Kit::Shape(field, Style::Palette::Field, 16)->raycastTarget = true;
    auto* text = Kit::Text(field, "Text", Place::Fill(12, 0, 12, 0), std::string(),
                           Style::Face::Body, Style::TypeSize::Body, Style::Palette::PrimaryText,
                           Engine::HorizontalAlignment::Left);
    // A command stays on a single line.
    text->SetWrapping(false);
    auto* input = field->AddComponent<Engine::InputField>();
    input->SetTextComponent(text);
    input->caretColor = Style::Palette::PrimaryText;

    Engine::Button* ok =
        Kit::PillButton(panel, "Ok", Place::TopRight(24, 24, 180, 112), std::string("OK"));
    return tool.Add<Tools_ModifySave>(
        Tools_ModifySave::Parts{.input = input, .ok = ok, .panel = panel});
}

} // namespace Halvane::Quillory
