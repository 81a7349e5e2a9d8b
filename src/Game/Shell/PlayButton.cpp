/*
 * Opens the view handed over in the parts at a press; without a view manager the press does
 * nothing.
 */
#include "Game/Shell/PlayButton.h"

#include "Game/Shell/ViewManager.h"

namespace Halvane::Quillory {

void PlayButton::Awake() {
    m_button = GetComponent<Engine::Button>();
    if (m_button)
        Listen(m_button->Clicked, [this] {
            if (auto* manager = ViewManager::Instance())
                manager->OpenWithPush(m_parts.levelOptionsView.Get());
        });
}

} // namespace Halvane::Quillory
