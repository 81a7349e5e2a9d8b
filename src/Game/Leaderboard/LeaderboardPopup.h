#pragma once
// The leaderboard: the player's row and the top 100 (LeaderboardList), and the button that
// renames the player. The name can be changed only once the current opening has its answer.
#include "Engine/UI/Button.h"
#include "Game/Shell/DefaultPopup.h"

namespace Halvane::Quillory {

class LeaderboardList;

class LeaderboardPopup : public DefaultPopup<LeaderboardPopup> {
public:
    struct Parts {
        PopupParts frame;
        Engine::Ref<LeaderboardList> leaderboardList;
        Engine::Ref<Engine::Button> changeUsernameButton;
    };
    explicit LeaderboardPopup(const Parts& parts) : DefaultPopup(parts.frame), m_parts(parts) {}

    // Opens the rename popup, once the list has its answer.
    void OpenPopup();
    bool AllowsChangeUsername() const { return m_allowChangeUsername; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    const Parts m_parts;
    bool m_allowChangeUsername = false;
};

} // namespace Halvane::Quillory
