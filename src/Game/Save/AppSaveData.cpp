#include "Game/Save/AppSaveData.h"

#include "Game/Common/GameConfig.h"
#include "Game/Common/SystemRandom.h"

#include <algorithm>

namespace Halvane::Quillory {

namespace {
// A missing configuration resource is a packaging fault; the record still starts with the
// configuration's own default rather than failing.
std::int32_t StartCoin() {
    const GameConfig* config = GameConfig::Instance();
    return config ? config->StartCoin : GameConfig().StartCoin;
}
} // namespace

AppSaveData::AppSaveData(std::string saveFileID)
    : SaveDataBase(std::move(saveFileID)), Coin(StartCoin()),
      Username("Player" + std::to_string(SystemRandom::Next(100000, 999999))) {}

void AppSaveData::OnDeserialized() {
    for (std::int32_t* count : {&Coin, &Score, &SessionCount, &TotalSolvedCount})
        *count = std::max(*count, 0);
}

} // namespace Halvane::Quillory
