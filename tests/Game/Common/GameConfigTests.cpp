/*
 * Checks that the configuration record is read on first use and then kept, while a failed read is
 * not kept, so the next call tries again. Put supplies the record's text and Reads counts the
 * attempts.
 */
#include "Game/ManagerTestFixture.h"

#include "Game/Common/GameConfig.h"

#include "Engine/Core/Log.h"

using Halvane::Quillory::GameConfig;
using ManagerTests::ManagerTest;

using GameConfigTest = ManagerTest;

TEST_F(GameConfigTest, ReadsTheRecordOnceAndKeepsDefaultsForMissingMembers) {
    store.Put("GameConfig.json",
              R"({"CostHintWord": 45, "ContactEmail": "help@example.org", "Unknown": 1})");
    const GameConfig* config = GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->CostHintWord, 45);
    EXPECT_EQ(config->ContactEmail, "help@example.org");
    const GameConfig defaults;
    EXPECT_EQ(config->StartCoin, defaults.StartCoin);
    EXPECT_EQ(defaults.StartCoin, 150);
    EXPECT_EQ(defaults.RewardWatchAdBonusInPlaying, 45);

    // Changing the stored text after a successful read must have no effect: same pointer, still
    // one read.
    store.Put("GameConfig.json", R"({"CostHintWord": 1})");
    EXPECT_EQ(GameConfig::Instance(), config);
    EXPECT_EQ(store.Reads("GameConfig"), 1);
}

TEST_F(GameConfigTest, AMissingOrUnreadableRecordIsNoneAndTriedAgain) {
    EXPECT_EQ(GameConfig::Instance(), nullptr);
    {
        Engine::LogCapture log;
        store.Put("GameConfig.json", "{ not json");
        EXPECT_EQ(GameConfig::Instance(), nullptr);
    }
    store.Put("GameConfig.json", R"({"StartCoin": 200})");
    ASSERT_NE(GameConfig::Instance(), nullptr);
    EXPECT_EQ(GameConfig::Instance()->StartCoin, 200);
    // The missing, the malformed and the valid record cost one read each; the last call reuses the
    // loaded result.
    EXPECT_EQ(store.Reads("GameConfig"), 3);
}
