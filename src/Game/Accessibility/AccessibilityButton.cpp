#include "Game/Accessibility/AccessibilityButton.h"

#include "Game/Accessibility/AccessibilityPopup.h"

namespace Halvane::Quillory {

void AccessibilityButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (button)
        Listen(button->Clicked, [] {
            if (auto* popup = AccessibilityPopup::Instance())
                popup->Open({});
        });
}

} // namespace Halvane::Quillory
