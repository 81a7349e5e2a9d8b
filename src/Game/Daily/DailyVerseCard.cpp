/*
 * Shows how the daily puzzle stands and starts it on a press. Refresh and Play both pass the
 * stored record and the local date through DayToPlay, so the card describes the same day that a
 * press opens, even after the clock was set back.
 */
#include "Game/Daily/DailyVerseCard.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Localization/Localization.h"
#include "Game/Daily/DailyProgress.h"
#include "Game/Daily/DailyVerse.h"
#include "Game/Levels/GameplaceOpener.h"
#include "Game/Puzzle/Alphabet.h"
#include "Game/Save/SaveSystem.h"

namespace Halvane::Quillory {

void DailyVerseCard::Awake() {
    if (m_parts.button)
        Listen(m_parts.button->Clicked, [this] { Play(); });
}

void DailyVerseCard::Refresh() {
    if (!m_parts.stateText)
        return;
    const DailySaveData record = DailyProgress::Load();
    const int today = DailyProgress::DayToPlay(
        record, DailyVerse::DayOf(Engine::DeviceInfo::Instance().LocalNow()));
    const int streak = DailyProgress::Streak(record, today);
    const bool solved = DailyProgress::IsSolved(record, today);
    m_parts.stateText->SetString(Engine::LocalizedString(
        "Daily", solved ? "solved" : (streak > 0 ? "toPlayStreak" : "toPlay")));
    m_parts.stateText->SetVariable("amount", streak);
    m_parts.stateText->RefreshString();
}

void DailyVerseCard::Play() {
    const std::string& translation = SaveSystem::LoadApp().TranslationCode;
    const Engine::Locale* locale = Engine::Localization::Instance().SelectedLocale();
    const int day = DailyProgress::DayToPlay(
        DailyProgress::Load(), DailyVerse::DayOf(Engine::DeviceInfo::Instance().LocalNow()));
    const auto puzzle = DailyVerse::ForDay(
        translation, day, locale ? Alphabet::Of(*locale).AlphabetText() : std::string());
    // Leaving before Open keeps the stored day and its found answers untouched when no puzzle
    // could be made.
    if (!puzzle) {
        Engine::Log::Error("no daily verse in " + translation);
        return;
    }
    // Has to precede play, because Found and Solve write into the day opened here. Pressing again
    // on the same day and translation keeps the answers already found.
    DailyProgress::Open(day, translation);
    GameplaceOpener::CloseCurrentAndPlay(*puzzle);
}

} // namespace Halvane::Quillory
