// The daily verse: the day's verse and puzzle come from the date and the translation alone, days
// running take different verses, and the record of the days played never lets a day go back.
#include "Game/Daily/DailyProgress.h"
#include "Game/Daily/DailyVerse.h"

#include "Engine/Services/Localization/Localization.h"
#include "Engine/Services/ResourceStore.h"
#include "Game/Common/SystemRandom.h"
#include "Game/Puzzle/Alphabet.h"
#include "Game/Puzzle/LevelGridFill.h"
#include "Game/Save/SaveSystem.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <set>

using namespace Halvane::Quillory;

TEST(DailyVerseTest, DaysRunningTakeEveryVerseOfThePoolOnceBeforeAnyComesAgain) {
    for (std::size_t poolSize : {1u, 2u, 24u, 100u, 365u, 1000u}) {
        for (const char* translation : {"en-kjv", "es-rv1909"}) {
            SCOPED_TRACE(std::to_string(poolSize) + " " + translation);
            std::set<std::size_t> seen;
            const int first = DailyVerse::DayOf(DailyVerse::StartOf(20819)); // 2027-01-01
            for (int day = first; day < first + int(poolSize); ++day) {
                const std::size_t index = DailyVerse::IndexFor(day, translation, poolSize);
                ASSERT_LT(index, poolSize);
                seen.insert(index);
            }
            EXPECT_EQ(seen.size(), poolSize);
        }
    }
    EXPECT_EQ(DailyVerse::DayOf(DailyVerse::StartOf(20819) + std::chrono::hours(23)), 20819);
    EXPECT_EQ(DailyVerse::DayOf(DailyVerse::StartOf(-3)), -3) << "days before 1970";
}

TEST(DailyVerseTest, TheSameDateAndTranslationMakeTheSamePuzzleOfFiveWordsOn8By8) {
    const auto locales = Engine::Localization::ReadLocales(Engine::ResourceStore::Instance());
    int puzzles = 0;
    for (const Engine::Locale& locale : locales) {
        const std::string letters = Alphabet::Of(locale).AlphabetText();
        for (const Engine::LocaleRecord& record : locale.Metadata("Translation")) {
            const std::string translation = record.Field("translationCode");
            const std::vector<LevelInfo> pool = DailyVerse::Pool(translation);
            ASSERT_GE(pool.size(), 24u) << translation;
            for (int day = 20819; day < 20819 + 365; ++day) { // a year
                SCOPED_TRACE(translation + " day " + std::to_string(day));
                const LevelInfo& verse = pool[DailyVerse::IndexFor(day, translation, pool.size())];
                SystemRandom::Seed(std::uint64_t(day)); // another device, another random state
                const auto puzzle = DailyVerse::MakePuzzle(verse, day, letters);
                SystemRandom::Seed(std::uint64_t(day) * 7 + 1);
                const auto again = DailyVerse::MakePuzzle(verse, day, letters);
                ASSERT_TRUE(puzzle && again) << [&] {
                    std::string w;
                    for (auto& s : verse.AnswerWordListNormalized)
                        w += s + " ";
                    return w;
                }();
                EXPECT_EQ(*puzzle, *again);
                ++puzzles;
                const LetterGrid& grid = puzzle->LetterGrid;
                EXPECT_EQ(grid.Size, DailyVerse::k_gridSize);
                EXPECT_EQ(puzzle->LevelInfo.AnswerWordListNormalized.size(),
                          DailyVerse::k_wordCount);
                EXPECT_EQ(grid.Answers.size(), DailyVerse::k_wordCount);
                EXPECT_EQ(puzzle->LevelInfo.Score, verse.Score) << "the level's usual score";
                EXPECT_EQ(DailyVerse::Quotation(puzzle->LevelInfo), DailyVerse::Quotation(verse))
                    << "the verse reads as it does in its level";
                for (int x = 0; x < grid.Size; ++x)
                    for (int y = 0; y < grid.Size; ++y)
                        EXPECT_NE(grid.Characters(x, y), LetterGrid::EmptyCharacter);
                EXPECT_EQ(
                    LevelGridFill::FindExtraCopy(grid, puzzle->LevelInfo.AnswerWordListNormalized),
                    "");
            }
        }
    }
    EXPECT_GT(puzzles, 0);
}

namespace {

class DailyProgressTest : public ::testing::Test {
protected:
    ServiceTests::ServiceTestFolder folder;
};

} // namespace

TEST_F(DailyProgressTest, TheDayNeverGoesBackAndItsFoundWordsOutliveTheRun) {
    DailySaveData record =
        DailyProgress::Open(DailyProgress::DayToPlay(DailyProgress::Load(), 100), "en-kjv");
    EXPECT_EQ(record.Day, 100);
    DailyProgress::Found(3);
    DailyProgress::Found(0);
    DailyProgress::Found(3);
    // A new run reads what the store holds.
    ServiceTests::ServiceTestFolder::ResetServices();
    EXPECT_EQ(DailyProgress::Load().FoundWords, (std::vector<int>{3, 0}));

    EXPECT_TRUE(DailyProgress::Solve());
    EXPECT_FALSE(DailyProgress::Solve()) << "a day is solved once";
    // The clock goes back a day (or a time zone lies further west): the day already played.
    EXPECT_EQ(DailyProgress::DayToPlay(DailyProgress::Load(), 99), 100);
    EXPECT_TRUE(DailyProgress::IsSolved(DailyProgress::Load(), 100));

    record = DailyProgress::Open(DailyProgress::DayToPlay(DailyProgress::Load(), 101), "en-kjv");
    EXPECT_EQ(record.Day, 101);
    EXPECT_TRUE(record.FoundWords.empty()) << "a new day starts with nothing found";
    EXPECT_FALSE(DailyProgress::IsSolved(record, 101));
    EXPECT_EQ(record.SolvedDays, std::vector<int>{100});
}

// A month of days played one after the other: a day missed, the clock put back, a time zone
// further west. The streak counts days solved in a row; each reward is paid once.
TEST_F(DailyProgressTest, AMonthOfDaysPaysEachStreakRewardOnceAndNoDayTwice) {
    constexpr int k_first = 20819;
    int paid = 0;
    auto play = [&](int today) {
        const int day = DailyProgress::DayToPlay(DailyProgress::Load(), today);
        DailyProgress::Open(day, "en-kjv");
        if (DailyProgress::Solve())
            paid += DailyProgress::TakeStreakReward();
        return day;
    };
    struct Step {
        int today;       // from the first day
        int streak;      // afterwards
        int paidInTotal; // afterwards
    };
    for (Step s : {Step{0, 1, 0},
                   {1, 2, 0},
                   {2, 3, 30},
                   {2, 3, 30}, // played again: nothing
                   {1, 3, 30}, // the clock put back
                   {3, 4, 30},
                   {4, 5, 30},
                   {5, 6, 30},
                   {6, 7, 110},
                   {8, 1, 110}, // day 7 missed: a new streak, and 3 and 7 were paid
                   {9, 2, 110},
                   {10, 3, 110}}) {
        SCOPED_TRACE("day " + std::to_string(s.today));
        play(k_first + s.today);
        const int today = DailyProgress::DayToPlay(DailyProgress::Load(), k_first + s.today);
        EXPECT_EQ(DailyProgress::Streak(DailyProgress::Load(), today), s.streak);
        EXPECT_EQ(paid, s.paidInTotal);
    }
    for (int d = 11; d < 8 + 30; ++d)
        play(k_first + d);
    EXPECT_EQ(paid, 30 + 80 + 150 + 300);
    // Late on day 37 the player flies west, back into day 36: the day already played stays.
    EXPECT_EQ(play(k_first + 36), k_first + 37);
    EXPECT_EQ(paid, 30 + 80 + 150 + 300);
    // The streak waits for today until the day is over.
    EXPECT_EQ(DailyProgress::Streak(DailyProgress::Load(), k_first + 38), 30);
    EXPECT_EQ(DailyProgress::Streak(DailyProgress::Load(), k_first + 39), 0);
}
