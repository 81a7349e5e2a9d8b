#pragma once
// The leaderboard popup: the player's own row on top, the recycling list of the top 100 below
// it with a spinner while the answer is awaited, and the rename button.
#include "Game/Leaderboard/LBUser.h"
#include "Game/Leaderboard/LeaderboardPopup.h"

namespace Halvane::Quillory {

class LeaderboardPopupTemplate {
public:
    static LeaderboardPopup* Create(Engine::Object* parent);
    // One row as the list makes them, width wide.
    static LBUser* CreateRow(Engine::Object* parent, float width);
};

} // namespace Halvane::Quillory
