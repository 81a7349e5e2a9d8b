/*
 * Ties the switches to the options in both directions: a flip goes to AccessibilityOptions::Set,
 * and its Changed event brings the switches back in line.
 */
#include "Game/Accessibility/AccessibilityPopup.h"

namespace Halvane::Quillory {

void AccessibilityPopup::Start() {
    DefaultPopup::Start();
    for (auto& [option, toggle] : m_parts.switches)
        if (toggle)
            Listen(toggle->ValueChanged,
                   [option = option](bool on) { AccessibilityOptions::Set(option, on); });
    Listen(AccessibilityOptions::Changed(), [this] { ShowOptions(); });
}

void AccessibilityPopup::OnEnable() {
    ShowOptions();
}

// Sets the switches silently, because ValueChanged would call Set, which raises Changed and leads
// back here.
void AccessibilityPopup::ShowOptions() {
    for (auto& [option, toggle] : m_parts.switches)
        if (toggle)
            toggle->SetIsOnWithoutNotify(AccessibilityOptions::IsOn(option));
}

} // namespace Halvane::Quillory
