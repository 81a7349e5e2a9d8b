#pragma once
// The player's coins, and the one way they change. The balance is the shared app record's Coin
// (SaveSystem::LoadApp); every change goes through here, is written in one durable save of that
// record and is then announced with Changed, which hands each listener the new balance.
//
//   if (!Wallet::TrySpend(price)) { the not-enough-coins toast, the coin store }
//   Listen(Wallet::Changed, [this](int balance) { Show(balance); });
//
// What is paid for only once it has happened (a hint that may not be possible, a picture that
// may fail to save) checks Balance first and spends when it is done.
//
// A level's reward waits as PendingRewardCoin, saved with its score, until the reward view
// credits it; what a stopped run left pending is credited at the next start.
#include "Engine/Core/Event.h"
#include "Game/Save/AppSaveData.h"

#include <functional>

namespace Halvane::Quillory {

class Wallet {
public:
    // What a spend buys, written into the app record in the spend's own save: a stop never
    // leaves the coins taken without it, nor it without the coins.
    using Purchase = std::function<void(AppSaveData& app)>;

    static int Balance();
    // Takes cost and writes purchase when the balance covers it. False when it falls short:
    // then nothing changes, nothing is saved and nothing is announced.
    static bool TrySpend(int cost, const Purchase& purchase = {});
    // Adds coins.
    static void Credit(int coins);
    // Credits a solved level's reward times factor and clears it from the pending coins, in one
    // save. Never more than is pending: a reward already credited is not paid again.
    static void CreditPendingReward(int reward, int factor);
    // Credits all that is pending, as a start does with what a stopped run left; nothing (not
    // even a save) when nothing is.
    static void CreditLeftOverReward();
    // Sets the balance to exactly this, as the hidden save tool does.
    static void SetBalance(int balance);

    // Raised with the new balance after each change, once it is saved.
    static inline Engine::Event<int> Changed;

private:
    static void SaveAndAnnounce(AppSaveData& app);
};

} // namespace Halvane::Quillory
