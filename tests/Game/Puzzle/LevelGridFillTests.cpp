#include "Game/Puzzle/LevelGridFill.h"

#include "Engine/Core/Log.h"
#include "Game/Common/SystemRandom.h"
#include "Game/Puzzle/WordSearchGeneratorBuilder.h"
#include "GridText.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Halvane::Quillory;
using Engine::LogLevel;
using GridText::GridOf;
using GridText::LevelOf;

TEST(LevelGridFillTests, CountsEveryRunThatSpellsTheWordOnce) {
    const LetterGrid grid = GridOf({u"CATC", u"AAOX", u"TOTT", u"XEVE"});
    struct Case {
        std::u16string_view word;
        int copies;
    } cases[] = {
        {u"CAT", 3}, // across the top row, down the first column, down the diagonal
        {u"TAC", 3}, // each of them read backwards: a word of its own, not CAT
        {u"EVE", 1}, // a palindrome read both ways is one copy
        {u"O", 2},   // a one-letter word: every cell that holds it
        {u"DOG", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelGridFill::CountCopies(grid, c.word), c.copies)
            << std::string(c.word.begin(), c.word.end());
}

// Bottom row CAT, the rest free and filled with C and A: a C above an A above the T (down the
// last column or down the diagonal) spells a second CAT, and the fill's own check, which looks
// only from each new cell back, lets the A in the middle through.
constexpr const char* k_catPool = "CACA";
LevelAsset CatUnderFreeCells() {
    LetterGrid grid = GridOf({u"@@@", u"@@@", u"CAT"});
    grid.Answers.emplace_back(3, 0, Vector2Int{2, 0}, Vector2Int{0, 1});
    return LevelOf(std::move(grid), {"CAT"});
}

TEST(LevelGridFillTests, FillsAgainUntilNoAnswerCanBeTracedTwice) {
    const LevelAsset level = CatUnderFreeCells();
    SystemRandom::Seed(11);
    int checkedFillsWithCopies = 0;
    Engine::LogCapture log;
    for (int i = 0; i < 200; ++i) {
        auto plain = WordSearchGeneratorBuilder::FillRandom(level.LetterGrid, {"CAT"}, k_catPool);
        ASSERT_TRUE(plain);
        checkedFillsWithCopies += LevelGridFill::CountCopies(*plain, u"CAT") > 1;

        const LetterGrid filled = LevelGridFill::Fill(level, k_catPool);
        EXPECT_EQ(LevelGridFill::CountCopies(filled, u"CAT"), 1);
        EXPECT_EQ(std::ranges::count(filled.Characters.Cells(), LetterGrid::EmptyCharacter), 0);
        EXPECT_EQ(GridText::RowOf(filled, 2), u"CAT");
    }
    EXPECT_GT(checkedFillsWithCopies, 20) << "the fixture no longer shows the fault";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(LevelGridFillTests, AnAnswerListedTwiceMayBeTracedTwice) {
    LetterGrid grid = GridOf({u"CAT", u"@@@", u"CAT"});
    grid.Answers.emplace_back(3, 0, Vector2Int{0, 0}, Vector2Int{0, 1});
    grid.Answers.emplace_back(3, 1, Vector2Int{2, 0}, Vector2Int{0, 1});
    const std::vector<std::string> words{"CAT", "CAT"};
    const LetterGrid filled = LevelGridFill::Fill(LevelOf(grid, words), "XYZ");
    EXPECT_EQ(LevelGridFill::FindExtraCopy(filled, words), "");
    EXPECT_EQ(LevelGridFill::FindExtraCopy(filled, {"CAT"}), "CAT");
}

TEST(LevelGridFillTests, ACopyInTheLevelsOwnLettersIsLoggedAndNoFillAddsAnother) {
    // CAT across row 2 is the answer; row 3 spells it again backwards in the level's own
    // letters. The free cells above could spell a third, as in the fixture above.
    LetterGrid grid = GridOf({u"@@@@", u"@@@@", u"CAT@", u"TAC@"});
    grid.Answers.emplace_back(3, 0, Vector2Int{2, 0}, Vector2Int{0, 1});
    const LevelAsset level = LevelOf(grid, {"CAT"});
    constexpr const char* k_pool = "XYCAZ";
    SystemRandom::Seed(5);
    int plainFillsWithAThird = 0;
    for (int i = 0; i < 100; ++i) {
        auto plain = WordSearchGeneratorBuilder::FillRandom(level.LetterGrid, {"CAT"}, k_pool);
        ASSERT_TRUE(plain);
        plainFillsWithAThird += LevelGridFill::CountCopies(*plain, u"CAT") > 2;

        Engine::LogCapture log;
        const LetterGrid filled = LevelGridFill::Fill(level, k_pool);
        ASSERT_EQ(LevelGridFill::CountCopies(filled, u"CAT"), 2);
        ASSERT_EQ(log.Count(LogLevel::Error, "Level 0 of c1 (en-niv): the level's own letters "
                                             "spell \"CAT\" 2 times"),
                  1);
        ASSERT_EQ(log.Entries().size(), 1u);
    }
    EXPECT_GT(plainFillsWithAThird, 10) << "the fixture no longer shows the fault";
}

TEST(LevelGridFillTests, WhenNoPoolLetterFitsTheFreeCellsAreFilledWithoutTheCheck) {
    // The only letter of the pool is a one-letter answer, which the fill's check never places.
    LetterGrid grid = GridOf({u"E@", u"@@"});
    grid.Answers.emplace_back(1, 0, Vector2Int{0, 0}, Vector2Int{0, 1});
    const LevelAsset level = LevelOf(grid, {"E"});
    ASSERT_FALSE(WordSearchGeneratorBuilder::FillRandom(grid, {"E"}, "E"));
    Engine::LogCapture log;
    const LetterGrid filled = LevelGridFill::Fill(level, "E");
    EXPECT_EQ(filled.Characters, GridOf({u"EE", u"EE"}).Characters);
    EXPECT_EQ(log.Count(LogLevel::Error, "Level 0 of c1 (en-niv): no letter of the pool fits"), 1);
    EXPECT_EQ(log.Entries().size(), 1u);
}
