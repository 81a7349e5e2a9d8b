/*
 * Turns a press on the button of the same object into opening the background view, provided a view
 * manager exists at that moment.
 */
#include "Game/Backgrounds/BackgroundButton.h"

#include "Engine/Core/Object.h"
#include "Game/Backgrounds/BackgroundView.h"
#include "Game/Shell/ViewManager.h"

namespace Halvane::Quillory {

void BackgroundButton::Awake() {
    m_button = GetComponent<Engine::Button>();
    if (m_button)
        Listen(m_button->Clicked, [] {
            if (auto* manager = ViewManager::Instance())
                manager->OpenWithPush<BackgroundView>();
        });
}

} // namespace Halvane::Quillory
