/*
 * Updates CurrentGameplaceState before OnGameLoaded, so handlers reading it see the new level.
 */
#include "Game/Board/GameplaceEventsHandler.h"

namespace Halvane::Quillory {

void GameplaceEventsHandler::RaiseGameLoaded(StatePtr state) {
    CurrentGameplaceState = state;
    OnGameLoaded.Raise(state);
}

} // namespace Halvane::Quillory
