#include "Game/Leaderboard/LeaderboardButton.h"

#include "Game/Leaderboard/LeaderboardPopup.h"

namespace Halvane::Quillory {

void LeaderboardButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (button)
        Listen(button->Clicked, [] {
            if (auto* popup = LeaderboardPopup::Instance())
                popup->Open({});
        });
}

} // namespace Halvane::Quillory
