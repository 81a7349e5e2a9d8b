#include "Game/Leaderboard/LeaderboardPopup.h"

#include "Game/Leaderboard/ChangeUsernamePopup.h"
#include "Game/Leaderboard/LeaderboardList.h"
#include "Game/Save/SaveSystem.h"

namespace Halvane::Quillory {

void LeaderboardPopup::Awake() {
    DefaultPopup::Awake();
    if (changeUsernameButton)
        Listen(changeUsernameButton->Clicked, [this] { OpenPopup(); });
    if (auto* rename = ChangeUsernamePopup::Instance())
        Listen(rename->OnUsernameChanged, [this](const std::string& name) {
            AppSaveData& app = SaveSystem::LoadApp();
            app.Username = name;
            SaveSystem::Save(app);
            if (leaderboardList)
                leaderboardList->LoadLeaderboard({});
        });
}

void LeaderboardPopup::OnEnable() {
    m_allowChangeUsername = false;
    if (leaderboardList)
        leaderboardList->LoadLeaderboard([this] { m_allowChangeUsername = true; });
}

void LeaderboardPopup::OpenPopup() {
    if (!m_allowChangeUsername)
        return;
    if (auto* rename = ChangeUsernamePopup::Instance())
        rename->Open({});
}

} // namespace Halvane::Quillory
