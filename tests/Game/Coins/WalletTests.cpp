// The wallet: a spend the balance does not cover changes nothing, every change is written in
// exactly one durable save and announced with the new balance, and a level's pending reward is
// credited once, times its factor, in the save that clears it.
#include "Game/Coins/Wallet.h"

#include "Engine/Services/Desktop/SqlitePreferenceStore.h"
#include "Game/Save/SaveSystem.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Halvane::Quillory;

namespace {

// A store in memory that counts the times it is asked to make its values durable.
struct CountingStore : Engine::SqlitePreferenceStore {
    explicit CountingStore(int& saves) : SqlitePreferenceStore(k_inMemory), saves(saves) {}
    bool Save() override {
        ++saves;
        return SqlitePreferenceStore::Save();
    }
    int& saves;
};

struct WalletTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    int saves = 0;
    std::vector<int> announced;
    Engine::Subscription listening =
        Wallet::Changed.Subscribe([this](int balance) { announced.push_back(balance); });

    WalletTest() {
        Engine::PreferenceStore::Install(std::make_unique<CountingStore>(saves));
        SaveSystem::UnloadApp();
    }
    ~WalletTest() override {
        SaveSystem::UnloadApp();
        Engine::PreferenceStore::Reset(); // before the count it writes to goes
    }

    // A balance and a pending reward as an earlier save left them; nothing counted yet.
    void Start(int coins, int pending = 0) {
        AppSaveData& app = SaveSystem::LoadApp();
        app.Coin = coins;
        app.PendingRewardCoin = pending;
        SaveSystem::Save(app);
        saves = 0;
    }
    // The app record as the store holds it.
    static AppSaveData Stored() {
        auto stored = SaveIO::Load<AppSaveData>(SaveSystem::k_appData);
        EXPECT_TRUE(stored.has_value());
        return stored.value_or(AppSaveData());
    }
};

} // namespace

TEST_F(WalletTest, ASpendTheBalanceDoesNotCoverIsRefusedWithNothingSavedOrAnnounced) {
    Start(20);
    bool bought = false;
    EXPECT_FALSE(Wallet::TrySpend(21, [&](AppSaveData&) { bought = true; }));
    EXPECT_EQ(Wallet::Balance(), 20);
    EXPECT_FALSE(bought);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(announced.empty());
}

TEST_F(WalletTest, ASpendTakesTheCoinsAndWritesThePurchaseInTheSameSingleSave) {
    Start(20);
    EXPECT_TRUE(Wallet::TrySpend(20, [](AppSaveData& app) { app.OwnedBackgroundIds.Add("sea"); }));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(announced, std::vector<int>{0});
    const AppSaveData stored = Stored();
    EXPECT_EQ(stored.Coin, 0);
    EXPECT_TRUE(stored.OwnedBackgroundIds.Items().contains("sea"));
}

TEST_F(WalletTest, ACreditIsSavedOnceAndAnnouncesTheNewBalance) {
    Start(150);
    Wallet::Credit(30);
    Wallet::Credit(5);
    EXPECT_EQ(saves, 2) << "one durable save a change";
    EXPECT_EQ(announced, (std::vector<int>{180, 185}));
    EXPECT_EQ(Stored().Coin, 185);
}

TEST_F(WalletTest, APendingRewardIsCreditedTimesItsFactorAndClearedInOneSave) {
    struct Case {
        const char* name;
        int pending, reward, factor;
        int balance, left;
    };
    const Case cases[] = {
        {"plain", 30, 30, 1, 130, 0},
        {"tripled", 30, 30, 3, 190, 0},
        {"an earlier reward left pending is not tripled", 50, 30, 3, 190, 20},
        {"already credited", 0, 30, 3, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(100, c.pending);
        announced.clear();
        Wallet::CreditPendingReward(c.reward, c.factor);
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(announced, std::vector<int>{c.balance});
        const AppSaveData stored = Stored();
        EXPECT_EQ(stored.Coin, c.balance);
        EXPECT_EQ(stored.PendingRewardCoin, c.left);
    }
}

TEST_F(WalletTest, WhatAStoppedRunLeftPendingIsCreditedOnce) {
    Start(100, 30);
    SaveSystem::UnloadApp(); // a new run
    Wallet::CreditLeftOverReward();
    Wallet::CreditLeftOverReward();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(announced, std::vector<int>{130});
    EXPECT_EQ(Stored().Coin, 130);
    EXPECT_EQ(Stored().PendingRewardCoin, 0);
}
