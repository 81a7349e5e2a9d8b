/*
 * Loads the leaderboard each time the popup is enabled and tracks through m_allowChangeUsername
 * whether that load has called back.
 */
#include "Game/Popups/LeaderboardPopup.h"

#include "Game/Leaderboard/LeaderboardList.h"

namespace Halvane::Quillory {

void LeaderboardPopup::Awake() {
    DefaultPopup::Awake();
    if (changeUsernameButton)
        Listen(changeUsernameButton->Clicked, [this] { OpenPopup(); });
}

void LeaderboardPopup::OnEnable() {
    // Cleared before loading, so a value from an earlier showing does not carry over.
    m_allowChangeUsername = false;
    if (leaderboardList)
        leaderboardList->LoadLeaderboard([this] { m_allowChangeUsername = true; });
}

void LeaderboardPopup::OpenPopup() {
    if (!m_allowChangeUsername)
        return;
}

} // namespace Halvane::Quillory
