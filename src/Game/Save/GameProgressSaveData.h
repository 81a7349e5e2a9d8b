#pragma once
// How far the player got in one category of one translation. Levels are played in order:
// levels 0 .. SolvedCount - 1 are solved and level SolvedCount is the next one.
#include "Game/Save/SaveDataBase.h"

#include <cstdint>
#include <string>

namespace Halvane::Quillory {

class GameProgressSaveData : public SaveDataBase {
public:
    GameProgressSaveData(std::string saveFileID, std::string translationCode,
                         std::string categoryId)
        : SaveDataBase(std::move(saveFileID)), TranslationCode(std::move(translationCode)),
          CategoryId(std::move(categoryId)) {}

    std::string TranslationCode;
    std::string CategoryId;
    std::int32_t SolvedCount = 0;
};

} // namespace Halvane::Quillory
