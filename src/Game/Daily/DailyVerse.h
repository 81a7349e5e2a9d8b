#pragma once
// The daily verse: one verse a local calendar day, taken by the date from the daily pool of a
// translation (its levels that carry at least five answers of at most eight letters) and made
// into a puzzle of its own, 8 × 8 with five words. Everything is derived from the day and the
// translation code alone, so every device shows the same verse and the same letters that day.
#include "Engine/Services/DeviceInfo.h"
#include "Game/Puzzle/LevelAsset.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvane::Quillory {

class DailyVerse {
public:
    static constexpr int k_gridSize = 8;
    static constexpr std::size_t k_wordCount = 5;
    // The category id of a daily puzzle's level.
    static constexpr const char* k_categoryId = "daily";

    // The day of a local time: whole days since 1 January 1970 on the device's own calendar.
    static int DayOf(Engine::LocalDateTime time);
    static Engine::LocalDateTime StartOf(int day);

    // The position in a pool of poolSize verses of the verse of this day in this translation.
    // Days running take different verses until the pool is used up, spread over the whole pool.
    static std::size_t IndexFor(int day, std::string_view translationCode, std::size_t poolSize);

    // The levels of the translation that can make a daily puzzle, in an order that does not
    // depend on the category list's order.
    static std::vector<LevelInfo> Pool(const std::string& translationCode);
    // The verse of the level as it reads, its answers written in.
    static std::string Quotation(const LevelInfo& level);

    // The day's puzzle made from a verse of the pool: five of its answers (chosen by the day) in
    // a filled 8 × 8 grid; none when the verse has too few short answers or no grid is found.
    static std::optional<LevelAsset> MakePuzzle(const LevelInfo& verse, int day,
                                                std::string_view letterPool);
    // The puzzle of a day in the translation, from its pool; none when the pool is empty.
    static std::optional<LevelAsset> ForDay(const std::string& translationCode, int day,
                                            std::string_view letterPool);

private:
    // Choices of five words tried before a verse is given up.
    static constexpr int k_choices = 12;

    // The verse with only the answers chosen (ascending indices) left to find.
    static LevelInfo Choose(const LevelInfo& verse, const std::vector<std::size_t>& chosen,
                            int day);
    static std::uint64_t Seed(int day, std::string_view translationCode);
};

} // namespace Halvane::Quillory
