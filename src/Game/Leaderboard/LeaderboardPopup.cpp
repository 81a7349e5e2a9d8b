/*
 * Loads the list each time the popup is enabled and gates renaming on the answer. A new name is
 * saved and the list is then loaded again.
 */
#include "Game/Leaderboard/LeaderboardPopup.h"

#include "Game/Leaderboard/ChangeUsernamePopup.h"
#include "Game/Leaderboard/LeaderboardList.h"
#include "Game/Save/SaveSystem.h"

namespace Halvane::Quillory {

void LeaderboardPopup::Awake() {
    DefaultPopup::Awake();
    if (m_parts.changeUsernameButton)
        Listen(m_parts.changeUsernameButton->Clicked, [this] { OpenPopup(); });
    if (auto* rename = ChangeUsernamePopup::Instance())
        Listen(rename->OnUsernameChanged, [this](const std::string& name) {
            // The name must be in the save before the reload, since LoadLeaderboard reads it from
            // there.
            AppSaveData& app = SaveSystem::LoadApp();
            app.Username = name;
            SaveSystem::Save(app);
            if (m_parts.leaderboardList)
                m_parts.leaderboardList->LoadLeaderboard({});
        });
}

void LeaderboardPopup::OnEnable() {
    // Reset before the request starts, so that permission from an earlier opening does not carry
    // over.
    m_allowChangeUsername = false;
    if (m_parts.leaderboardList)
        m_parts.leaderboardList->LoadLeaderboard([this] { m_allowChangeUsername = true; });
}

void LeaderboardPopup::OpenPopup() {
    if (!m_allowChangeUsername)
        return;
    if (auto* rename = ChangeUsernamePopup::Instance())
        rename->Open({});
}

} // namespace Halvane::Quillory
