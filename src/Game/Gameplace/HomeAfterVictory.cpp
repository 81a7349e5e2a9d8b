/*
 * Builds the victory callbacks around one shared coin count: setReward stores it, openReward takes
 * it and credits it, and the menu opens from the credit's callback.
 */
#include "Game/Gameplace/HomeAfterVictory.h"

#include "Game/App/CoinCredit.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Views/MainMenuView.h"
#include "Game/Views/ViewManager.h"

#include <algorithm>
#include <memory>

namespace Halvane::Quillory {

GameplaceController::VictoryRoute HomeAfterVictory::Route() {
    auto reward = std::make_shared<int>(0);
    return {.setVictoryLevel = {},
            .setReward = [reward](int coins) { *reward = coins; },
            .openReward =
                [reward] {
                    AppSaveData& app = SaveSystem::LoadApp();
                    // The exchange empties the stored reward, so a second call credits 0. The
                    // pending amount is the upper limit: a reward of 25 with 10 pending credits 10
                    // and leaves 0 pending.
                    const int coins = std::min(std::exchange(*reward, 0), app.PendingRewardCoin);
                    app.PendingRewardCoin -= coins; // saved by the credit, with the coins
                    CoinCredit::Credit(coins, [] {
                        if (auto* manager = ViewManager::Instance())
                            manager->OpenWithNewStack<MainMenuView>();
                    });
                }};
}

} // namespace Halvane::Quillory
