/*
 * Closes the current view and opens the puzzle view from the callback.
 */
#include "Game/Levels/GameplaceOpener.h"

#include "Game/Board/GameplaceView.h"
#include "Game/Shell/ViewManager.h"

namespace Halvane::Quillory {

void GameplaceOpener::CloseCurrentAndPlay(const LevelAsset& level) {
    auto* manager = ViewManager::Instance();
    if (!manager)
        return;
    // The level is captured by copy, so the callback does not depend on the caller's reference.
    auto play = [level] {
        if (auto* views = ViewManager::Instance()) {
            views->SetData<GameplaceView>(level);
            views->OpenWithNewStack<GameplaceView>();
        }
    };
    manager->CloseWithPop(false, play);
}

} // namespace Halvane::Quillory
