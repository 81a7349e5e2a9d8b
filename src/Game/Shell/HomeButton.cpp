/*
 * Sends a press of the button to the view manager, looked up at each press; without one the press
 * does nothing.
 */
#include "Game/Shell/HomeButton.h"

#include "Game/Shell/MainMenuView.h"
#include "Game/Shell/ViewManager.h"

namespace Halvane::Quillory {

void HomeButton::Awake() {
    m_button = GetComponent<Engine::Button>();
    if (m_button)
        Listen(m_button->Clicked, [] {
            if (auto* manager = ViewManager::Instance())
                manager->OpenWithNewStack<MainMenuView>();
        });
}

} // namespace Halvane::Quillory
