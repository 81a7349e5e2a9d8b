/*
 * Changes the coins in the shared app record. Each change edits that record in place and ends in
 * SaveAndAnnounce, so listeners hear of a balance that has already been handed to the save.
 */
#include "Game/Coins/Wallet.h"

#include "Game/Save/SaveSystem.h"

#include <algorithm>

namespace Halvane::Quillory {

int Wallet::Balance() {
    return SaveSystem::LoadApp().Coin;
}

bool Wallet::TrySpend(int cost, const Purchase& purchase) {
    AppSaveData& app = SaveSystem::LoadApp();
    if (app.Coin < cost)
        return false;
    app.Coin -= cost;
    // Runs before the save, so the price and what it bought go into the same write.
    if (purchase)
        purchase(app);
    SaveAndAnnounce(app);
    return true;
}

void Wallet::Credit(int coins) {
    AppSaveData& app = SaveSystem::LoadApp();
    app.Coin += coins;
    SaveAndAnnounce(app);
}

void Wallet::CreditPendingReward(int reward, int factor) {
    AppSaveData& app = SaveSystem::LoadApp();
    // The inner max keeps the upper bound from falling below 0, as clamp requires. With 30
    // pending, a reward of 50 and factor 2, 30 leaves the pending coins and 60 is added; a repeat
    // then credits 0.
    const int credited = std::clamp(reward, 0, std::max(app.PendingRewardCoin, 0));
    app.PendingRewardCoin -= credited;
    app.Coin += credited * factor;
    SaveAndAnnounce(app);
}

void Wallet::CreditLeftOverReward() {
    const int pending = SaveSystem::LoadApp().PendingRewardCoin;
    if (pending > 0)
        CreditPendingReward(pending, 1);
}

void Wallet::SetBalance(int balance) {
    AppSaveData& app = SaveSystem::LoadApp();
    app.Coin = balance;
    SaveAndAnnounce(app);
}

void Wallet::SaveAndAnnounce(AppSaveData& app) {
    SaveSystem::Save(app);
    Changed.Raise(app.Coin);
}

} // namespace Halvane::Quillory
