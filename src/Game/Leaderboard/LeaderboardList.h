#pragma once
// The leaderboard's list: the player's own row fixed above a recycling list of the top 100
// with the player merged in. It is the list's item source (rows reused through a pool) and data
// source. While the answer is awaited the player's row shows the rank 100+ and a spinner turns;
// a failed read shows the check-internet toast, and an answer that is not a leaderboard says the
// leaderboard could not be read; either closes the leaderboard popup.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweens/TweenRef.h"
#include "Engine/UI/RecyclingScrollList.h"
#include "Tessivar/Leaderboard/Leaderboard.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Halvane::Quillory {

class LBUser;

class LeaderboardList : public Engine::Component,
                        public Engine::IRecyclingItemSource,
                        public Engine::IRecyclingDataSource {
public:
    // One shown row.
    struct Element {
        int Rate = 0; // 0-based rank; negative: not known yet
        std::string Playername;
        std::int64_t Point = 0;
        int Type = 0; // avatar kind
    };
    struct Parts {
        Engine::Ref<Engine::RecyclingScrollList> scrollRect;
        std::function<LBUser*(Engine::Object* parent)> itemPrefab; // builds one row
        Engine::Ref<LBUser> player;
        Engine::Ref<Engine::RectTransform> loadingTrans;
        Engine::Ref<Engine::Object> viewport; // hidden while loading
    };
    static constexpr int k_LimitLeaderboard = 100;
    static constexpr const char* k_boardName = "alltime";
    // Players from this score on have their record written.
    static constexpr std::int32_t k_minimumScoreToPost = 20;

    explicit LeaderboardList(Parts parts);
    ~LeaderboardList() override;

    // Fills the view; completed (may be none) runs when the request has an answer.
    void LoadLeaderboard(std::function<void()> completed);

    Engine::Object* GetObject(int index) override;
    void ReturnObject(Engine::RectTransform& trans) override;
    void ProvideData(Engine::RectTransform& transform, int idx) override;

    const std::vector<Element>& Data() const { return m_data; }

private:
    void Answered(const Tessivar::Leaderboard::UserIndex& playerUser,
                  const std::vector<Tessivar::Leaderboard::UserIndex>* users);
    void ShowPlayer(int rate);

    const Parts m_parts;
    std::vector<Engine::Ref<Engine::Object>> m_pool;
    std::vector<Element> m_data;
    std::unique_ptr<Tessivar::Leaderboard::Leaderboard> m_leaderboard;
    Engine::TweenRef m_loadingAnim;
};

} // namespace Halvane::Quillory
