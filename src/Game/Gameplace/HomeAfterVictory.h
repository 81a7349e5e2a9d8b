#pragma once
// Where a solved level goes while the game has no reward and victory views: the level's coins
// are credited once (and no longer pending) and the main menu opens.
#include "Game/Gameplace/GameplaceController.h"

namespace Halvane::Quillory {

class HomeAfterVictory {
public:
    static GameplaceController::VictoryRoute Route();
};

} // namespace Halvane::Quillory
