/*
 * Turns two board events into updates of the daily record, and drops them unless the current level
 * carries the daily category id.
 */
#include "Game/Daily/DailyPlay.h"

#include "Game/Coins/CoinCredit.h"

#include "Game/Daily/DailyProgress.h"
#include "Game/Daily/DailyVerse.h"

namespace Halvane::Quillory {

void DailyPlay::Awake() {
    if (!m_parts.events)
        return;
    Listen(m_parts.events->OnAnswerCorrect, [this](int word) {
        if (IsDaily())
            DailyProgress::Found(word);
    });
    Listen(m_parts.events->OnVictory, [this] {
        if (!IsDaily() || !DailyProgress::Solve())
            return;
        // Has to follow Solve(), because the streak is counted from the saved SolvedDays.
        if (const int coins = DailyProgress::TakeStreakReward(); coins > 0)
            CoinCredit::Credit(coins);
    });
}

bool DailyPlay::IsDaily() const {
    const auto& state = m_parts.events->CurrentGameplaceState;
    return state && state->Info.CategoryId == DailyVerse::k_categoryId;
}

} // namespace Halvane::Quillory
