/*
 * Each change loads the stored record, edits that copy and saves it whole. Open sets the day that
 * Solve and TakeStreakReward work on, so it has to come first, and Solve has to precede
 * TakeStreakReward for the day just finished to count. SolvedDays must stay sorted, because
 * IsSolved searches it by halves.
 */
#include "Game/Daily/DailyProgress.h"

#include "Game/Common/GameConfig.h"
#include "Game/Save/SaveSystem.h"

#include <algorithm>

namespace Halvane::Quillory {

DailySaveData DailyProgress::Load() {
    auto stored = SaveIO::Load<DailySaveData>(DailySaveData::k_key);
    return stored ? std::move(*stored) : DailySaveData();
}

int DailyProgress::DayToPlay(const DailySaveData& record, int today) {
    return std::max(today, record.Day);
}

bool DailyProgress::IsSolved(const DailySaveData& record, int day) {
    return std::binary_search(record.SolvedDays.begin(), record.SolvedDays.end(), day);
}

int DailyProgress::Streak(const DailySaveData& record, int today) {
    // An unsolved today does not break the streak: with days 4, 5 and 6 solved, today = 7 counts
    // back from 6 and gives 3, while today = 8 starts at 7 and gives 0.
    int day = IsSolved(record, today) ? today : today - 1;
    int streak = 0;
    while (IsSolved(record, day - streak))
        ++streak;
    return streak;
}

DailySaveData DailyProgress::Open(int day, const std::string& translationCode) {
    DailySaveData record = Load();
    if (record.Day != day || record.TranslationCode != translationCode) {
        record.Day = day;
        record.TranslationCode = translationCode;
        record.FoundWords.clear();
        SaveSystem::Save(record);
    }
    return record;
}

void DailyProgress::Found(int wordIndex) {
    DailySaveData record = Load();
    if (std::find(record.FoundWords.begin(), record.FoundWords.end(), wordIndex) !=
        record.FoundWords.end())
        return;
    record.FoundWords.push_back(wordIndex);
    SaveSystem::Save(record);
}

bool DailyProgress::Solve() {
    DailySaveData record = Load();
    // The lower bound serves both as duplicate check and as insertion point, which keeps the
    // order: 5 goes into {3, 7} before the 7.
    const auto at =
        std::lower_bound(record.SolvedDays.begin(), record.SolvedDays.end(), record.Day);
    if (at != record.SolvedDays.end() && *at == record.Day)
        return false;
    record.SolvedDays.insert(at, record.Day);
    SaveSystem::Save(record);
    return true;
}

int DailyProgress::TakeStreakReward() {
    DailySaveData record = Load();
    const GameConfig& config = GameConfig::Current();
    const std::pair<int, int> rewards[] = {{3, config.RewardDailyStreak3},
                                           {7, config.RewardDailyStreak7},
                                           {14, config.RewardDailyStreak14},
                                           {30, config.RewardDailyStreak30}};
    const int streak = Streak(record, record.Day);
    int coins = 0;
    // Rewards add up: a streak of 7 with nothing paid yet earns those for 3 and 7 days together.
    for (auto [days, reward] : rewards) {
        auto& paid = record.StreakRewardsPaid;
        if (streak >= days && std::find(paid.begin(), paid.end(), days) == paid.end()) {
            paid.push_back(days);
            coins += reward;
        }
    }
    if (coins > 0)
        SaveSystem::Save(record);
    return coins;
}

} // namespace Halvane::Quillory
