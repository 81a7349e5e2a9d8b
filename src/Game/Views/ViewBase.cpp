/*
 * Pops this view if it is interactable and on top of at least one other, and returns true
 * regardless.
 */
#include "Game/Views/ViewBase.h"

#include "Game/Views/ViewManager.h"

namespace Halvane::Quillory {

bool ViewBase::GoBack() {
    ViewManager* manager = ViewManager::Instance();
    if (Interactable() && manager && manager->PeekOnCurrentStack() == this &&
        manager->StackDepth() > 1)
        manager->CloseWithPop(true);
    return true;
}

} // namespace Halvane::Quillory
