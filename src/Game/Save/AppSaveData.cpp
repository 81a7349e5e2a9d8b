#include "Game/Save/AppSaveData.h"

#include "Game/Extensions/SystemRandom.h"

namespace Halvane::Quillory {

namespace {
// The start coin of the game configuration.
constexpr std::int32_t k_startCoin = 150;
} // namespace

AppSaveData::AppSaveData(std::string saveFileID)
    : SaveDataBase(std::move(saveFileID)), Coin(k_startCoin),
      Username("Player" + std::to_string(SystemRandom::Next(100000, 999999))) {}

} // namespace Halvane::Quillory
