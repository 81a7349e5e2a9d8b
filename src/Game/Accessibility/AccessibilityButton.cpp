/*
 * Turns a click on the button of its own object into opening the accessibility popup.
 */
#include "Game/Accessibility/AccessibilityButton.h"

#include "Engine/UI/Button.h"
#include "Game/Accessibility/AccessibilityPopup.h"

namespace Halvane::Quillory {

void AccessibilityButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        Listen(button->Clicked, [] {
            // Looked up at each click, so the popup need not exist yet when the button wakes.
            if (auto* popup = AccessibilityPopup::Instance())
                popup->Open({});
        });
}

} // namespace Halvane::Quillory
