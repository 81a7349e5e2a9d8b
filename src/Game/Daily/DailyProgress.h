#pragma once
// What the player did with the daily puzzles, kept in their record. The day of play never goes
// back: a clock moved backwards, or a time zone further west, keeps the latest day already
// opened, so no day is played (or paid) twice.
#include "Game/Daily/DailySaveData.h"

namespace Halvane::Quillory {

class DailyProgress {
public:
    // The stored record, or a new one.
    static DailySaveData Load();

    // The day to play at this local time: today, or the latest day opened if that is later.
    static int DayToPlay(const DailySaveData& record, int today);
    static bool IsSolved(const DailySaveData& record, int day);
    // Days solved in a row up to today, or up to yesterday while today is still to play.
    static int Streak(const DailySaveData& record, int today);

    // Opens day (in translationCode): a day other than the stored one starts with no answer
    // found. Saved.
    static DailySaveData Open(int day, const std::string& translationCode);
    // Records answer wordIndex as found in the day opened. Saved.
    static void Found(int wordIndex);
    // Records the day opened as solved; false (and nothing changes) when it already was.
    static bool Solve();
    // The coins of the streak rewards the streak up to the day opened has earned and that were
    // not paid before, marked paid (the caller credits them).
    static int TakeStreakReward();
};

} // namespace Halvane::Quillory
