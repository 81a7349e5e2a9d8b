#pragma once
// The app-wide save record: coins, score, settings, player name, owned backgrounds and counters.
// One object is shared by the whole run (SaveSystem::LoadApp); every change is followed by
// SaveSystem::Save.
#include "Game/Save/HashSetByList.h"
#include "Game/Save/SaveDataBase.h"
#include "Tessivar/Utils/JsonMember.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace Halvane::Quillory {

class AppSaveData : public SaveDataBase {
public:
    // Every field at its default; a new player gets a random name "Player" + six digits.
    explicit AppSaveData(std::string saveFileID = "app_data");

    std::int32_t Coin; // GameConfig::StartCoin
    std::int32_t Score = 0;
    std::string SelectedBackgroundId = "bg_def";
    HashSetByList<std::string> OwnedBackgroundIds{std::vector<std::string>{"bg_def"}};
    bool MusicOn = true;
    bool SoundOn = true;
    std::string Username;
    std::string TranslationCode = "en-niv";
    std::optional<std::string> SelectedMusicId; // none: the first music clip
    std::string LastCategoryPlayedId = "none";
    std::int32_t SessionCount = 0;
    std::int32_t TotalSolvedCount = 0;
    // Coins of a solved level not yet credited: saved with the level's score, so that a stop
    // before the reward screen credits them loses nothing; the reward screen credits and clears
    // them in one save, and a start credits what an earlier run left.
    std::int32_t PendingRewardCoin = 0;
    // The accessibility options (AccessibilityOptions.h), all off for a new player and for a
    // record written before they existed.
    bool SafeWordColorsOn = false;
    bool LargeLettersOn = false;
    bool ReducedMotionOn = false;
    bool KeyboardFocusOn = false;

    static constexpr auto JsonMembers() {
        using Tessivar::Utils::JsonMember;
        return std::tuple{JsonMember{"Coin", &AppSaveData::Coin},
                          JsonMember{"Score", &AppSaveData::Score},
                          JsonMember{"SelectedBackgroundId", &AppSaveData::SelectedBackgroundId},
                          JsonMember{"OwnedBackgroundIds", &AppSaveData::OwnedBackgroundIds},
                          JsonMember{"MusicOn", &AppSaveData::MusicOn},
                          JsonMember{"SoundOn", &AppSaveData::SoundOn},
                          JsonMember{"Username", &AppSaveData::Username},
                          JsonMember{"TranslationCode", &AppSaveData::TranslationCode},
                          JsonMember{"SelectedMusicId", &AppSaveData::SelectedMusicId},
                          JsonMember{"LastCategoryPlayedId", &AppSaveData::LastCategoryPlayedId},
                          JsonMember{"SessionCount", &AppSaveData::SessionCount},
                          JsonMember{"TotalSolvedCount", &AppSaveData::TotalSolvedCount},
                          JsonMember{"PendingRewardCoin", &AppSaveData::PendingRewardCoin},
                          JsonMember{"SafeWordColorsOn", &AppSaveData::SafeWordColorsOn},
                          JsonMember{"LargeLettersOn", &AppSaveData::LargeLettersOn},
                          JsonMember{"ReducedMotionOn", &AppSaveData::ReducedMotionOn},
                          JsonMember{"KeyboardFocusOn", &AppSaveData::KeyboardFocusOn},
                          // The constructor's parameter: matched without regard to case.
                          JsonMember{"SaveFileID", &AppSaveData::SaveFileID, true}};
    }
    // Balances and counts never fall below zero in play; a stored one that does is set to zero.
    void OnDeserialized();
};

} // namespace Halvane::Quillory
