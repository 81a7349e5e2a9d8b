/*
 * Requests the leaderboard for the saved player and turns the answer into rows. LoadLeaderboard
 * puts the view in its waiting state and sends the request; the reply goes to Answered, which
 * either reports a failure or fills m_data. The scroll list then reads m_data through ProvideData
 * and gets its row objects from GetObject and ReturnObject, which share m_pool.
 */
#include "Game/Leaderboard/LeaderboardList.h"

#include "Engine/Core/Object.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/JsonTree/JsonTreeDatabase.h"
#include "Engine/Services/Localization/LocalizedString.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Leaderboard/LBUser.h"
#include "Game/Leaderboard/LeaderboardPopup.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/Toast.h"
#include "Tessivar/Utils/DisplayName.h"

#include <charconv>

namespace Halvane::Quillory {

namespace {

using Tessivar::Leaderboard::UserIndex;
using Tessivar::Utils::Json;

constexpr float k_toastSeconds = 2.5f;

// The whole text must be one integer: "3" gives 3, while "3x", an empty text or a number too large
// for int gives 0.
int TypeOf(const std::string& text) {
    int type = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), type);
    return error == std::errc() && end == text.data() + text.size() ? type : 0;
}

} // namespace

LeaderboardList::LeaderboardList(Parts parts) : m_parts(std::move(parts)) {}

LeaderboardList::~LeaderboardList() = default;

void LeaderboardList::LoadLeaderboard(std::function<void()> completed) {
    const AppSaveData& app = SaveSystem::LoadApp();
    UserIndex playerUser{Engine::DeviceInfo::Instance().DeviceUniqueIdentifier(), {app.Score, {}}};
    // A name saved before the name input dropped what is not seen goes without it, or the
    // server would refuse every write of the player.
    playerUser.value.Set("username", std::make_shared<const Json>(
                                         Tessivar::Utils::DisplayName::Stripped(app.Username)));
    playerUser.value.Set("type", std::make_shared<const Json>(0));

    ShowPlayer(-100);
    m_parts.viewport->SetActive(false);
    m_parts.loadingTrans->GetObject()->SetActive(true);
    // A reload, such as the one after a rename, can come while the spinner still turns; the
    // earlier tween ends first so that two never drive the same rotation.
    m_loadingAnim.Kill();
    m_loadingAnim = Engine::TweenValue(0, -360, 0.8,
                                       [trans = m_parts.loadingTrans](float angle) {
                                           // The tween loops without end, so the transform is
                                           // checked at each step in case it is gone.
                                           if (trans)
                                               trans->localRotation = angle;
                                       })
                        .SetEase(Engine::Ease::Linear)
                        .SetLoops(Engine::Tween::kEndless);

    if (!m_leaderboard)
        m_leaderboard = std::make_unique<Tessivar::Leaderboard::Leaderboard>(
            Engine::JsonTreeDatabase::RootReference(), k_boardName);
    // completed runs before the answer is looked at, so a failed read calls it too. The last
    // argument turns true at a score of 20; 19 still gives false.
    m_leaderboard->LoadLeaderboard(
        std::move(playerUser),
        [this, completed = std::move(completed)](const UserIndex& answeredPlayer,
                                                 const std::vector<UserIndex>* users) {
            if (completed)
                completed();
            Answered(answeredPlayer, users);
        },
        k_LimitLeaderboard, app.Score >= k_minimumScoreToPost);
}

void LeaderboardList::Answered(const UserIndex& playerUser, const std::vector<UserIndex>* users) {
    // A null list means the read failed. The toast and the closing of the popup happen only while
    // this list is active, so a late failure does not disturb another screen.
    if (!users) {
        if (Component::GetObject()->ActiveInHierarchy()) {
            // An answer came, but not a leaderboard: the connection is not to blame.
            const bool unreadable =
                m_leaderboard->LastReadFailure() ==
                Tessivar::Leaderboard::Leaderboard::ReadFailure::NotALeaderboard;
            Toast::Show(
                unreadable
                    ? Engine::LocalizedString("Leaderboard", "cannotRead").GetLocalizedString()
                    : Toast::String_CheckInternet(),
                k_toastSeconds, true);
            if (auto* popup = LeaderboardPopup::Instance())
                popup->Close({});
        }
        return;
    }
    m_parts.viewport->SetActive(true);
    // Stays -1, an unknown rank, when no entry has the player's key; a match in the third entry
    // gives 2.
    int index = -1;
    for (std::size_t i = 0; i < users->size(); ++i)
        if ((*users)[i].key == playerUser.key) {
            index = int(i);
            break;
        }
    ShowPlayer(index);

    // Rebuilt before the scroll list gets its new count and is refilled, because ProvideData takes
    // the rows from here.
    m_data.clear();
    for (std::size_t i = 0; i < users->size(); ++i) {
        const auto& user = (*users)[i].value;
        m_data.push_back(Element{int(i), user.GetData("username", "Player"), user.score,
                                 TypeOf(user.GetData("type", "0"))});
    }
    m_parts.scrollRect->SetTotalCount(int(m_data.size()));
    m_parts.scrollRect->RefillCells(0);

    m_loadingAnim.Kill();
    m_parts.loadingTrans->GetObject()->SetActive(false);
}

// Name and score come from the save and not from the answer, so the row can be filled before any
// reply.
void LeaderboardList::ShowPlayer(int rate) {
    const AppSaveData& app = SaveSystem::LoadApp();
    m_parts.player->SetData(Element{rate, app.Username, app.Score, 0});
}

Engine::Object* LeaderboardList::GetObject(int) {
    // Pooled refs that test false are dropped on the way; when none is left, a new row is built.
    while (!m_pool.empty()) {
        Engine::Ref<Engine::Object> row = m_pool.back();
        m_pool.pop_back();
        if (row) {
            row->SetActive(true);
            return row.Get();
        }
    }
    // Component::GetObject is qualified because the overload taking an index hides it in this
    // class.
    return m_parts.itemPrefab(Component::GetObject())->GetObject();
}

void LeaderboardList::ReturnObject(Engine::RectTransform& trans) {
    trans.GetObject()->SetActive(false);
    trans.GetObject()->SetParent(Component::GetObject());
    m_pool.emplace_back(trans.GetObject());
}

void LeaderboardList::ProvideData(Engine::RectTransform& transform, int idx) {
    // An index outside m_data leaves the row's content as it was.
    if (auto* row = transform.GetObject()->GetComponent<LBUser>())
        if (idx >= 0 && idx < int(m_data.size()))
            row->SetData(m_data[std::size_t(idx)]);
}

} // namespace Halvane::Quillory
