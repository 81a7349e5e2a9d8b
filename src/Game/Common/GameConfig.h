#pragma once
// The game's tuning: outside links, rewards and prices. Shipped as the JSON record "GameConfig"
// (members named as the fields); a member missing from the record keeps the default below.
#include "Tessivar/Utils/JsonMember.h"

#include <memory>
#include <string>
#include <tuple>

namespace Halvane::Quillory {

class GameConfig {
public:
    // Links: where problem reports go, the store pages shared and rated, the maker's pages.
    std::string ContactEmail = "support@quillory.example";
    std::string GameUrlApple = "https://quillory.example/app/ios";
    std::string GameUrlAndroid = "https://quillory.example/app/android";
    std::string StoreGooglePlayUrl = "https://quillory.example/games/android";
    std::string StoreAppStoreUrl = "https://quillory.example/games/ios";

    // Rewards, and the prices of a saved picture and of a background.
    int RewardVictoryCoin = 30;
    int RewardReplayCoin = 5;
    int RewardReplayScore = 1;
    int RewardWatchAdCoin = 30;
    int RewardWatchAdBonusInPlaying = 45;
    int CostDownloadImage = 40;
    int CostUnlockBackground = 300;

    // Hint prices.
    int CostHintLetter = 20;
    int CostHintWord = 30;
    int CostHintWind = 20;

    // Coins of a new save record.
    int StartCoin = 150;

    // The daily verse: coins for 3, 7, 14 and 30 days solved in a row, each paid once.
    int RewardDailyStreak3 = 30;
    int RewardDailyStreak7 = 80;
    int RewardDailyStreak14 = 150;
    int RewardDailyStreak30 = 300;

    // The loaded record; none while the resource is missing or unreadable (each access tries
    // again then).
    static const GameConfig* Instance();
    // The loaded record, or the defaults above while it is missing: what a price or a reward is
    // read from at the moment of use.
    static const GameConfig& Current();

    // Forgets the loaded record, so that the next access reads the resource again.
    static void Clear();

    static constexpr auto JsonMembers() {
        using Tessivar::Utils::JsonMember;
        return std::tuple{
            JsonMember{"ContactEmail", &GameConfig::ContactEmail},
            JsonMember{"GameUrlApple", &GameConfig::GameUrlApple},
            JsonMember{"GameUrlAndroid", &GameConfig::GameUrlAndroid},
            JsonMember{"StoreGooglePlayUrl", &GameConfig::StoreGooglePlayUrl},
            JsonMember{"StoreAppStoreUrl", &GameConfig::StoreAppStoreUrl},
            JsonMember{"RewardVictoryCoin", &GameConfig::RewardVictoryCoin},
            JsonMember{"RewardReplayCoin", &GameConfig::RewardReplayCoin},
            JsonMember{"RewardReplayScore", &GameConfig::RewardReplayScore},
            JsonMember{"RewardWatchAdCoin", &GameConfig::RewardWatchAdCoin},
            JsonMember{"RewardWatchAdBonusInPlaying", &GameConfig::RewardWatchAdBonusInPlaying},
            JsonMember{"CostDownloadImage", &GameConfig::CostDownloadImage},
            JsonMember{"CostUnlockBackground", &GameConfig::CostUnlockBackground},
            JsonMember{"CostHintLetter", &GameConfig::CostHintLetter},
            JsonMember{"CostHintWord", &GameConfig::CostHintWord},
            JsonMember{"CostHintWind", &GameConfig::CostHintWind},
            JsonMember{"StartCoin", &GameConfig::StartCoin},
            JsonMember{"RewardDailyStreak3", &GameConfig::RewardDailyStreak3},
            JsonMember{"RewardDailyStreak7", &GameConfig::RewardDailyStreak7},
            JsonMember{"RewardDailyStreak14", &GameConfig::RewardDailyStreak14},
            JsonMember{"RewardDailyStreak30", &GameConfig::RewardDailyStreak30}};
    }

private:
    static std::unique_ptr<GameConfig> s_instance;
};

} // namespace Halvane::Quillory
