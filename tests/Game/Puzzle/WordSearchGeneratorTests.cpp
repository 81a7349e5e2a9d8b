/*
 * Checks how GenerateCore sizes a grid, places the words and picks one grid out of many runs, and
 * how ScoreOfBeautiful rates the spread of letters that decides the pick. Finished grids go
 * through LevelValidator, and LettersOutsideAnswers must be 0 because the generator leaves unused
 * cells free. Tests that expect an exact grid seed SystemRandom first, since the result depends on
 * the order in which numbers are drawn.
 */
#include "Game/Puzzle/WordSearchGenerator.h"
#include "Game/Puzzle/WordSearchGeneratorCore.h"

#include "Game/Common/SystemRandom.h"
#include "Game/Puzzle/LevelValidator.h"
#include "GridText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using GridText::GridOf;
using GridText::LettersOutsideAnswers;
using GridText::LevelOf;
using Halvane::Quillory::LetterGrid;
using Halvane::Quillory::LevelValidator;
using Halvane::Quillory::SystemRandom;
using Halvane::Quillory::WordSearchGenerator;
using Halvane::Quillory::WordSearchGeneratorCore;

TEST(WordSearchGeneratorTests, StartsFromTheLargestOfMinSizeLongestWordAndRoot) {
    struct Case {
        int minSize;
        std::vector<std::string> words;
        int size;
    };
    // Each row lets another bound win. SHEPHERDS has 9 letters, so the root gives only ⌈√14⌉ = 4
    // and the word's length decides. ÉL and ÑU are 4 letters but 6 bytes; counting bytes would
    // give ⌈√11⌉ = 4 instead of 3.
    const Case cases[] = {
        {0, {"CAT", "DOG", "BIRD"}, 4}, // root: ⌈√(10 + 5)⌉ = 4
        {7, {"CAT", "DOG"}, 7},         // minSize
        {0, {"SHEPHERDS"}, 9},          // the longest word
        {0, {"ÉL", "ÑU"}, 3},           // lengths in letters, not bytes: ⌈√9⌉ = 3
    };
    for (const Case& c : cases) {
        SystemRandom::Seed(11);
        const auto grid = WordSearchGenerator::GenerateCore(c.minSize, c.words);
        ASSERT_TRUE(grid) << c.words[0];
        EXPECT_EQ(grid->Size, c.size) << c.words[0];
        EXPECT_TRUE(LevelValidator::Validate(LevelOf(*grid, c.words)));
        EXPECT_EQ(LettersOutsideAnswers(*grid), 0);
    }
}

TEST(WordSearchGeneratorTests, ThreeWordsShowAVerticalAHorizontalAndADiagonal) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SystemRandom::Seed(seed);
        const auto grid = WordSearchGenerator::GenerateCore(0, {"CAT", "DOG", "BIRD"});
        ASSERT_TRUE(grid);
        ASSERT_EQ(grid->Answers.size(), 3u);
        // Answers are in the order of the words, and x counts rows, so a delta with y = 0 runs
        // vertically. The order must survive the choice among several grids.
        const auto d0 = grid->Answers[0].NormalizedDelta();
        const auto d1 = grid->Answers[1].NormalizedDelta();
        const auto d2 = grid->Answers[2].NormalizedDelta();
        EXPECT_TRUE(d0.y == 0 && d0.x != 0);
        EXPECT_TRUE(d1.x == 0 && d1.y != 0);
        EXPECT_TRUE(d2.x != 0 && d2.y != 0);
    }
}

TEST(WordSearchGeneratorTests, NoWordsOrNoSizeALevelCanHaveGiveNoGrid) {
    EXPECT_FALSE(WordSearchGenerator::GenerateCore(0, {}));
    EXPECT_FALSE(WordSearchGenerator::GenerateCore(LetterGrid::k_largestSize + 1, {"A"}));
    // The numbers go with a size limit of 100: the minimum asked for is 98, and the word of 99
    // letters raises the size to 99, still below the limit. If the limit changes, the word length
    // has to change too.
    const auto largest = WordSearchGenerator::GenerateCore(LetterGrid::k_largestSize - 2,
                                                           {std::string(99, 'A'), "B"});
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->Size, LetterGrid::k_largestSize - 1);
}

TEST(WordSearchGeneratorTests, BeautyScoreComparesTheFourQuarters) {
    struct Case {
        LetterGrid grid;
        int score;
    };
    // The score starts at 100 and loses the differences between quarters. Four letters in one
    // quarter and none in the others cost 3 * 4, which leaves 88. With an odd size the middle row
    // and column belong to the quarters on both sides, so a centre letter costs nothing.
    const Case cases[] = {
        {GridOf({u"A@@B", u"@@@@", u"@@@@", u"C@@D"}), 100}, // one letter per quarter
        {GridOf({u"AB@@", u"CD@@", u"@@@@", u"@@@@"}), 88},  // 4 against 0, three times
        {GridOf({u"@@@", u"@A@", u"@@@"}), 100},             // the middle cell is in all four
        {GridOf({u"A@@", u"@@@", u"@@@"}), 97},
        {LetterGrid(5), 100},
        {[] {
             // One quarter of the 20 x 20 grid holds 100 letters and the others none: 100 - 3 *
             // 100 = -200. The score is not cut off at 0.
             LetterGrid crowded(20);
             for (int x = 0; x < 10; ++x)
                 for (int y = 0; y < 10; ++y)
                     crowded.Characters(x, y) = u'X';
             return crowded;
         }(),
         -200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordSearchGenerator::ScoreOfBeautiful(c.grid), c.score) << c.grid.Size;
}

TEST(WordSearchGeneratorTests, RunsOnSeveralThreadsAtOnce) {
    const std::vector<std::vector<std::string>> lists = {
        {"LOVE", "PATIENT", "KIND", "ENVY", "BOAST"},
        {"LIGHT", "DARK", "WORD", "GOD"},
        {"SHEPHERD", "WANT", "GREEN", "PASTURES", "STILL", "WATERS"},
        {"FAITH", "HOPE", "LOVE"},
    };
    constexpr int k_threads = 8;
    // Sized before the threads start, so each thread writes only its own element and the vector
    // never reallocates; no lock is needed.
    std::vector<std::optional<LetterGrid>> results(k_threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < k_threads; ++t)
        threads.emplace_back(
            [&, t] { results[t] = WordSearchGenerator::GenerateCore(0, lists[t % lists.size()]); });
    for (std::thread& thread : threads)
        thread.join();
    // Read only after every join. Nothing is seeded here, so the checks ask for a valid grid and
    // not for a particular one.
    for (int t = 0; t < k_threads; ++t) {
        ASSERT_TRUE(results[t]) << t;
        EXPECT_TRUE(LevelValidator::Validate(LevelOf(*results[t], lists[t % lists.size()])));
        EXPECT_EQ(LettersOutsideAnswers(*results[t]), 0);
    }
}

TEST(WordSearchGeneratorTests, KeepsTheFirstOfTheMostEvenlySpreadGrids) {
    const std::vector<std::string> words = {"LOVE", "JOY", "PEACE", "GRACE"};
    int improved = 0, tied = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // The runs GenerateCore makes from this seed: grids at the first workable size (5),
        // then thirty more at that size.
        SystemRandom::Seed(seed);
        std::optional<LetterGrid> first;
        // The calls must follow GenerateCore's own order, as each run draws from the same
        // sequence; one run more or less here would shift all later grids.
        for (int run = 0; run < 10 && !first; ++run)
            first = WordSearchGeneratorCore::Generate(5, words);
        ASSERT_TRUE(first) << "seed " << seed;
        std::vector<LetterGrid> candidates;
        // A failed run still uses up one of the thirty and is not repeated.
        for (int run = 0; run < 30; ++run)
            if (auto grid = WordSearchGeneratorCore::Generate(5, words))
                candidates.push_back(std::move(*grid));
        // Starting at 0 means that a grid scoring 0 or less never replaces the first one.
        int top = 0;
        for (const LetterGrid& grid : candidates)
            top = std::max(top, WordSearchGenerator::ScoreOfBeautiful(grid));
        const auto firstTop = std::ranges::find_if(candidates, [&](const LetterGrid& grid) {
            return WordSearchGenerator::ScoreOfBeautiful(grid) == top;
        });
        // The first grid's own score plays no part: a later grid with a positive score replaces it
        // even if the first scores higher. With no candidates top stays 0, so the end iterator is
        // not dereferenced.
        const LetterGrid& expected = top > 0 ? *firstTop : *first;
        improved += top > 0;
        // The comparison yields 0 or 1, so this counts seeds with a shared top score, not grids.
        tied += std::ranges::count_if(candidates, [&](const LetterGrid& grid) {
                    return WordSearchGenerator::ScoreOfBeautiful(grid) == top;
                }) > 1;

        // Seeding again rewinds the sequence, so GenerateCore meets the same grids as the runs
        // above.
        SystemRandom::Seed(seed);
        const auto grid = WordSearchGenerator::GenerateCore(0, words);
        ASSERT_TRUE(grid);
        EXPECT_EQ(*grid, expected) << "seed " << seed;
    }
    // The seeds show both rules: a later grid replaces the first, and of equal ones the first
    // stays.
    EXPECT_GT(improved, 0);
    EXPECT_GT(tied, 0);
}
