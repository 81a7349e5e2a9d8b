/*
 * Wires the button on its own object to the view manager; without a button there is nothing to
 * listen to.
 */
#include "Game/Coins/StoreButton.h"

#include "Game/Coins/StoreView.h"
#include "Game/Shell/ViewManager.h"

namespace Halvane::Quillory {

void StoreButton::Awake() {
    m_button = GetComponent<Engine::Button>();
    if (m_button)
        Listen(m_button->Clicked, [] {
            if (auto* views = ViewManager::Instance())
                views->OpenIndependently<StoreView>();
        });
}

} // namespace Halvane::Quillory
