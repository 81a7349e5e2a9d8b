/*
 * A click asks the view manager, looked up at that moment, to open the store; without one nothing
 * happens.
 */
#include "Game/Buttons/StoreButton.h"

#include "Game/Views/StoreView.h"
#include "Game/Views/ViewManager.h"

namespace Halvane::Quillory {

void StoreButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (button)
        Listen(button->Clicked, [] {
            if (auto* views = ViewManager::Instance())
                views->OpenIndependently<StoreView>();
        });
}

} // namespace Halvane::Quillory
