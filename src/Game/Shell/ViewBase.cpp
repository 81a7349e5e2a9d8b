/*
 * Lets the current view, which may be the master view under an empty stack, take the back request
 * and return to the one below.
 */
#include "Game/Shell/ViewBase.h"

#include "Game/Shell/ViewManager.h"

namespace Halvane::Quillory {

bool ViewBase::GoBack() {
    ViewManager* manager = ViewManager::Instance();
    if (!manager || manager->PeekOnCurrentStack() != this)
        return false;
    // A view that ignores touches does not go back, yet the request still counts as taken.
    if (Interactable())
        OnEscape();
    return true;
}

void ViewBase::OnEscape() {
    ViewManager* manager = ViewManager::Instance();
    if (manager->StackDepth() > 1)
        manager->CloseWithPop(true);
}

} // namespace Halvane::Quillory
