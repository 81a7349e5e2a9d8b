/*
 * Remembers the state of the last game loaded, so that a handler added after the load is still
 * called with it at once.
 */
#include "Game/Gameplace/GameplaceEventsHandler.h"

namespace Halvane::Quillory {

int GameplaceEventsHandler::ListenGameLoaded(std::function<void(const StatePtr&)> handler) {
    const int id = OnGameLoaded.Add(handler);
    if (CurrentGameplaceState)
        handler(CurrentGameplaceState);
    return id;
}

void GameplaceEventsHandler::RaiseGameLoaded(StatePtr state) {
    CurrentGameplaceState = state;
    OnGameLoaded.Raise(state);
}

} // namespace Halvane::Quillory
