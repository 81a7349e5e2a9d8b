/*
 * Puts the menu on the view stack from its own Awake; without a view manager it is left hidden.
 */
#include "Game/Shell/MainMenuView.h"

#include "Engine/Core/Object.h"
#include "Game/Shell/ViewManager.h"

namespace Halvane::Quillory {

void MainMenuView::Awake() {
    GetObject()->SetActive(false);
    if (auto* manager = ViewManager::Instance()) {
        manager->OpenWithPush<MainMenuView>();
        manager->SetAsMasterView(this);
    }
}

} // namespace Halvane::Quillory
