#pragma once
// How far the player got in one category of one translation. Levels are played in order:
// levels 0 .. SolvedCount - 1 are solved and level SolvedCount is the next one.
#include "Game/Save/SaveDataBase.h"
#include "Tessivar/Utils/JsonMember.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>

namespace Halvane::Quillory {

class GameProgressSaveData : public SaveDataBase {
public:
    // Without arguments: the blank record that a read fills in.
    explicit GameProgressSaveData(std::string saveFileID = {}, std::string translationCode = {},
                                  std::string categoryId = {})
        : SaveDataBase(std::move(saveFileID)), TranslationCode(std::move(translationCode)),
          CategoryId(std::move(categoryId)) {}

    std::string TranslationCode;
    std::string CategoryId;
    std::int32_t SolvedCount = 0;

    static constexpr auto JsonMembers() {
        using Tessivar::Utils::JsonMember;
        // The constructor's parameters are matched without regard to case.
        return std::tuple{
            JsonMember{"TranslationCode", &GameProgressSaveData::TranslationCode, true},
            JsonMember{"CategoryId", &GameProgressSaveData::CategoryId, true},
            JsonMember{"SolvedCount", &GameProgressSaveData::SolvedCount},
            JsonMember{"SaveFileID", &GameProgressSaveData::SaveFileID, true}};
    }
    // A stored count below zero was never written by the game.
    void OnDeserialized() { SolvedCount = std::max(SolvedCount, 0); }
};

} // namespace Halvane::Quillory
