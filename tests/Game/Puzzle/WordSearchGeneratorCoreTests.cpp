#include "Game/Puzzle/WordSearchGeneratorCore.h"

#include "Engine/Core/Log.h"
#include "Game/Common/ShuffleExtensions.h"
#include "Game/Common/SystemRandom.h"
#include "Game/Puzzle/LevelValidator.h"
#include "GridText.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using Engine::LogCapture;
using Engine::LogLevel;
using GridText::LettersOutsideAnswers;
using GridText::LevelOf;
using Halvane::Quillory::LetterGrid;
using Halvane::Quillory::LevelValidator;
using Halvane::Quillory::ShuffleExtensions;
using Halvane::Quillory::SystemRandom;
using Halvane::Quillory::Vector2Int;
using Halvane::Quillory::WordSearchGeneratorCore;

namespace {

bool HoldsWords(const LetterGrid& grid, const std::vector<std::string>& words) {
    return LevelValidator::Validate(LevelOf(grid, words)) && LettersOutsideAnswers(grid) == 0;
}

bool IsVertical(Vector2Int d) {
    return d.y == 0 && d.x != 0;
}
bool IsHorizontal(Vector2Int d) {
    return d.x == 0 && d.y != 0;
}
bool IsDiagonal(Vector2Int d) {
    return d.x != 0 && d.y != 0;
}

} // namespace

TEST(WordSearchGeneratorCoreTests, EveryTryCountsAgainstTheBudgetOfTheRun) {
    // A one-letter word alone fits at its first try, which counts once in the loop that makes it
    // and once when placing: it needs a budget of more than two attempts. With three words every
    // fit test counts, so a run ends within its budget even when a word fits nowhere (before, a
    // run that could not place word 2 went through every order of words 0 to 2 unbudgeted).
    struct Case {
        std::vector<std::string> words;
        int size;
        int budget;
        bool placed;
        bool budgetSpent;
    };
    const Case cases[] = {
        {{"A"}, 1, 2, false, true},
        {{"A"}, 1, 3, true, false},
        {{"A", "B", "C"}, 2, 2, false, true},
        {{"AAA", "BBB", "XY"}, 6, 1000000, true, false},
        {{"AAA", "BBB", "CCCCCCC"}, 6, 1000000, false, false}, // every order tried within it
        {{"AAA", "BBB", "@X"}, 6, 100000, false, true},        // word 2 cannot start on a free mark
        {{"AAA", "BBB", "CCC"}, 3, 100, false, true},          // word 1 crosses word 0 everywhere
        {{"AAAA", "B", "C"}, 3, 10, false, true},              // word 0 is too long
    };
    for (const Case& c : cases)
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            LogCapture log;
            SystemRandom::Seed(seed);
            const auto grid = WordSearchGeneratorCore::Generate(c.size, c.words, c.budget);
            const std::string name = c.words.back() + " with budget " + std::to_string(c.budget);
            EXPECT_EQ(grid.has_value(), c.placed) << name;
            EXPECT_EQ(log.Count(LogLevel::Error, "Max attempt!: " + c.words[0]),
                      c.budgetSpent ? 1 : 0)
                << name;
            EXPECT_EQ(log.Entries().size(), c.budgetSpent ? 1u : 0u) << name;
        }
}

TEST(WordSearchGeneratorCoreTests, ASingleWordTakesTheFirstPlaceThatFitsInItsRandomOrders) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        // Every position, row by row, then the eight directions, each list shuffled once.
        SystemRandom::Seed(seed);
        std::vector<Vector2Int> positions;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                positions.push_back({x, y});
        ShuffleExtensions::Shuffle(positions);
        std::vector<Vector2Int> deltas = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                          {0, 1},   {1, -1}, {1, 0},  {1, 1}};
        ShuffleExtensions::Shuffle(deltas);
        std::optional<std::pair<Vector2Int, Vector2Int>> expected;
        for (Vector2Int p : positions)
            for (Vector2Int d : deltas) {
                const Vector2Int last = p + d * 2;
                if (!expected && last.x >= 0 && last.x < 3 && last.y >= 0 && last.y < 3)
                    expected = {p, d};
            }

        SystemRandom::Seed(seed);
        const auto grid = WordSearchGeneratorCore::Generate(3, {"ABC"});
        ASSERT_TRUE(grid);
        ASSERT_EQ(grid->Answers.size(), 1u);
        EXPECT_EQ(grid->Answers[0].StartPosition(), expected->first) << "seed " << seed;
        EXPECT_EQ(grid->Answers[0].NormalizedDelta(), expected->second) << "seed " << seed;
    }
}

TEST(WordSearchGeneratorCoreTests, UpToTwoWordsMayRunInAnyDirection) {
    // The shuffle always moves the last listed direction, (+1, +1), to the seventh place, behind a
    // straight direction that fits wherever it fits; so a word alone in an empty grid never takes
    // it, while a second word, blocked by the first, can.
    std::set<std::pair<int, int>> alone, second;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        SystemRandom::Seed(seed);
        const auto single = WordSearchGeneratorCore::Generate(5, {"WORD"});
        ASSERT_TRUE(single);
        EXPECT_TRUE(HoldsWords(*single, {"WORD"}));
        alone.insert(
            {single->Answers[0].NormalizedDelta().x, single->Answers[0].NormalizedDelta().y});

        const auto pair = WordSearchGeneratorCore::Generate(5, {"ABCD", "EFGH"});
        ASSERT_TRUE(pair);
        EXPECT_TRUE(HoldsWords(*pair, {"ABCD", "EFGH"}));
        second.insert({pair->Answers[1].NormalizedDelta().x, pair->Answers[1].NormalizedDelta().y});
    }
    EXPECT_EQ(alone.size(), 7u);
    EXPECT_FALSE(alone.contains({1, 1}));
    EXPECT_EQ(second.size(), 8u);
}

TEST(WordSearchGeneratorCoreTests, ThreeOrMoreWordsStartVerticalHorizontalDiagonal) {
    const std::vector<std::string> words = {"LOVE", "PATIENT", "KIND", "ENVY", "BOAST", "PROUD"};
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SystemRandom::Seed(seed);
        const auto grid = WordSearchGeneratorCore::Generate(7, words);
        ASSERT_TRUE(grid) << "seed " << seed;
        EXPECT_EQ(grid->Size, 7);
        EXPECT_TRUE(HoldsWords(*grid, words));
        EXPECT_TRUE(IsVertical(grid->Answers[0].NormalizedDelta()));
        EXPECT_TRUE(IsHorizontal(grid->Answers[1].NormalizedDelta()));
        EXPECT_TRUE(IsDiagonal(grid->Answers[2].NormalizedDelta()));
    }
}

TEST(WordSearchGeneratorCoreTests, WordsShareAgreeingLettersButNeverStartOnAUsedCell) {
    // In a 3 x 3 grid the three words can only meet in the centre, where the vertical and the
    // horizontal word hold their second letter and the diagonal one its second letter too.
    struct Case {
        std::vector<std::string> words;
        bool placed;
    };
    const Case cases[] = {
        {{"ABC", "DBE", "FBG"}, true},        // all three share the centre B
        {{"ABC", "DXE", "FBG"}, false},       // no row lets DXE cross ABC
        {{"ABC", "DBE", "BFG"}, false},       // every diagonal puts F on the centre
        {{"ABC", "DBE", "FBG", "HI"}, false}, // 2 free cells left, but none is in line
    };
    for (const Case& c : cases) {
        SystemRandom::Seed(7);
        LogCapture log;
        const auto grid = WordSearchGeneratorCore::Generate(3, c.words);
        EXPECT_EQ(grid.has_value(), c.placed) << c.words[1] << " " << c.words[2];
        EXPECT_TRUE(log.Entries().empty()); // an exhausted search is no error
        if (grid) {
            EXPECT_TRUE(HoldsWords(*grid, c.words));
            EXPECT_EQ(grid->Characters(1, 1), u'B');
        }
    }
}

TEST(WordSearchGeneratorCoreTests, LaterWordsNeverStartOnACellOfAnEarlierOne) {
    const std::vector<std::string> words = {"SEAT", "EAST", "TEAS", "ATE", "SAT"};
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SystemRandom::Seed(seed);
        const auto grid = WordSearchGeneratorCore::Generate(4, words);
        if (!grid)
            continue;
        EXPECT_TRUE(HoldsWords(*grid, words));
        for (std::size_t later = 1; later < grid->Answers.size(); ++later)
            for (std::size_t earlier = 0; earlier < later; ++earlier)
                for (int k = 0; k < grid->Answers[earlier].Length; ++k)
                    EXPECT_NE(grid->Answers[earlier].StartPosition() +
                                  grid->Answers[earlier].NormalizedDelta() * k,
                              grid->Answers[later].StartPosition());
    }
}

TEST(WordSearchGeneratorCoreTests, RemovingAWordKeepsTheLettersItSharesWithOthers) {
    // Crowded lists over three letters: the search places words across earlier ones and takes
    // them out again many times. A removal that cleared a shared cell would leave an earlier word
    // with a free cell, which a later word then takes with another letter.
    struct Case {
        std::vector<std::string> words;
        int size;
        bool placed;
    };
    const Case cases[] = {
        {{"AB", "CCBC", "AAC", "CCAC", "CBBB"}, 4, true},
        {{"CC", "CBC", "BA", "BCC", "BAA"}, 3, false},
    };
    for (const Case& c : cases)
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            SystemRandom::Seed(seed);
            const auto grid = WordSearchGeneratorCore::Generate(c.size, c.words);
            ASSERT_EQ(grid.has_value(), c.placed) << c.words[1] << ", seed " << seed;
            if (grid) {
                EXPECT_TRUE(HoldsWords(*grid, c.words)) << c.words[1] << ", seed " << seed;
            }
        }
}

TEST(WordSearchGeneratorCoreTests, AGridHoldingTheNullCharacterIsAFailedRun) {
    LogCapture log;
    EXPECT_FALSE(WordSearchGeneratorCore::Generate(2, {std::string("A\0", 2)}));
    EXPECT_EQ(log.Count(LogLevel::Error, "Bug gen empty char???: A"), 1);
}
