/*
 * Opens the leaderboard popup on a click of its button; without a button or a popup instance
 * nothing happens.
 */
#include "Game/Leaderboard/LeaderboardButton.h"

#include "Game/Leaderboard/LeaderboardPopup.h"

namespace Halvane::Quillory {

void LeaderboardButton::Awake() {
    m_button = GetComponent<Engine::Button>();
    if (m_button)
        Listen(m_button->Clicked, [] {
            if (auto* popup = LeaderboardPopup::Instance())
                popup->Open({});
        });
}

} // namespace Halvane::Quillory
