/*
 * Checks the grids made from a word list: their size, the directions of the answers, the balance
 * score and use from several threads. Generation is random, so the tests seed it or check only
 * what must hold for any outcome. Grids are checked by wrapping them with their words in a level
 * for the validator, and by counting letters that belong to no answer, which must be zero because
 * generation adds no filler.
 */
#include "Game/Gameplay/WordSearchGenerator.h"

#include "Game/Extensions/SystemRandom.h"
#include "Game/Gameplay/LevelValidator.h"
#include "GridText.h"

#include <gtest/gtest.h>

#include <thread>

using GridText::GridOf;
using GridText::LettersOutsideAnswers;
using GridText::LevelOf;
using Halvane::Quillory::LetterGrid;
using Halvane::Quillory::LevelValidator;
using Halvane::Quillory::SystemRandom;
using Halvane::Quillory::WordSearchGenerator;

TEST(WordSearchGeneratorTests, StartsFromTheLargestOfMinSizeLongestWordAndRoot) {
    struct Case {
        int minSize;
        std::vector<std::string> words;
        int size;
    };
    // The root is taken of the letter count plus 5. SHEPHERDS gives ⌈√14⌉ = 4, but the word needs
    // 9 cells, so its length wins; CAT and DOG give ⌈√11⌉ = 4, below the minimum of 7.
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
    // Ten seeds, because the directions must hold whatever is drawn, not just for one lucky grid.
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SystemRandom::Seed(seed);
        const auto grid = WordSearchGenerator::GenerateCore(0, {"CAT", "DOG", "BIRD"});
        ASSERT_TRUE(grid);
        ASSERT_EQ(grid->Answers.size(), 3u);
        const auto d0 = grid->Answers[0].NormalizedDelta();
        const auto d1 = grid->Answers[1].NormalizedDelta();
        const auto d2 = grid->Answers[2].NormalizedDelta();
        // The first answer runs along x alone, the second along y alone, and the third changes
        // both.
        EXPECT_TRUE(d0.y == 0 && d0.x != 0);
        EXPECT_TRUE(d1.x == 0 && d1.y != 0);
        EXPECT_TRUE(d2.x != 0 && d2.y != 0);
    }
}

TEST(WordSearchGeneratorTests, NoWordsGiveNoGrid) {
    EXPECT_FALSE(WordSearchGenerator::GenerateCore(0, {}));
}

TEST(WordSearchGeneratorTests, BeautyScoreComparesTheFourQuarters) {
    struct Case {
        LetterGrid grid;
        int score;
    };
    // The scores fit 100 minus the differences in letter count between each pair of quarters.
    // Counts of 4, 0, 0, 0 differ by 4 in three pairs, so 100 - 12 = 88; a single corner letter
    // costs 3.
    const Case cases[] = {
        {GridOf({u"A@@B", u"@@@@", u"@@@@", u"C@@D"}), 100}, // one letter per quarter
        {GridOf({u"AB@@", u"CD@@", u"@@@@", u"@@@@"}), 88},  // 4 against 0, three times
        {GridOf({u"@@@", u"@A@", u"@@@"}), 100},             // the middle cell is in all four
        {GridOf({u"A@@", u"@@@", u"@@@"}), 97},
        {LetterGrid(5), 100},
        {[] {
             // All 100 letters lie in one quarter, so three pairs differ by 100 each: 100 - 300 =
             // -200. The score is not cut off at zero.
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
    // Sized before the threads start, so each can write its own slot without a lock and no
    // reallocation moves the slots.
    std::vector<std::optional<LetterGrid>> results(k_threads);
    std::vector<std::thread> threads;
    // Eight threads over four lists: threads 0 and 4 both generate from the first list, so equal
    // input also runs in parallel. The index is captured by value because the loop goes on
    // changing it.
    for (int t = 0; t < k_threads; ++t)
        threads.emplace_back(
            [&, t] { results[t] = WordSearchGenerator::GenerateCore(0, lists[t % lists.size()]); });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < k_threads; ++t) {
        ASSERT_TRUE(results[t]) << t;
        EXPECT_TRUE(LevelValidator::Validate(LevelOf(*results[t], lists[t % lists.size()])));
        EXPECT_EQ(LettersOutsideAnswers(*results[t]), 0);
    }
}
