#pragma once
// The daily puzzles' own save record ("daily_verse"): the day being played and the answers found
// in it so far, every day solved, and the streak rewards paid.
#include "Game/Save/SaveDataBase.h"
#include "Tessivar/Utils/JsonMember.h"

#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace Halvane::Quillory {

class DailySaveData : public SaveDataBase {
public:
    static constexpr const char* k_key = "daily_verse";

    DailySaveData() : SaveDataBase(k_key) {}

    // The latest day whose puzzle was opened (DailyVerse::DayOf); none yet: the lowest int.
    int Day = std::numeric_limits<int>::min();
    std::string TranslationCode;
    // The answers found in that day's puzzle, by word index.
    std::vector<int> FoundWords;
    // Every day solved, in ascending order.
    std::vector<int> SolvedDays;
    // The streak rewards paid, by their number of days.
    std::vector<int> StreakRewardsPaid;

    static constexpr auto JsonMembers() {
        using Tessivar::Utils::JsonMember;
        return std::tuple{JsonMember{"Day", &DailySaveData::Day},
                          JsonMember{"TranslationCode", &DailySaveData::TranslationCode},
                          JsonMember{"FoundWords", &DailySaveData::FoundWords},
                          JsonMember{"SolvedDays", &DailySaveData::SolvedDays},
                          JsonMember{"StreakRewardsPaid", &DailySaveData::StreakRewardsPaid},
                          JsonMember{"SaveFileID", &DailySaveData::SaveFileID}};
    }
};

} // namespace Halvane::Quillory
