/*
 * Fills the free cells of a grid through FillRandom and checks which letters of the pool may land
 * where. The call returns a filled copy, or nothing when a free cell accepts no letter. The
 * answers passed in narrow the choice, since a new letter must not spell one of them together with
 * letters already in the grid. The letters are drawn from SystemRandom, so tests that look at them
 * seed it just before the call.
 */
#include "Game/Puzzle/WordSearchGeneratorBuilder.h"

#include "Game/Common/SystemRandom.h"
#include "GridText.h"

#include <gtest/gtest.h>

#include <algorithm>

using GridText::GridOf;
using GridText::RowOf;
using Halvane::Quillory::LetterGrid;
using Halvane::Quillory::SystemRandom;
using Halvane::Quillory::Vector2Int;
using Halvane::Quillory::WordSearchGeneratorBuilder;

namespace {

// CAT lies in row 0: x counts rows and y counts columns, so the delta {0, 1} steps right. The
// other 13 cells are free.
LetterGrid LevelGrid() {
    LetterGrid grid = GridOf({u"CAT@", u"@@@@", u"@@@@", u"@@@@"});
    grid.Answers.emplace_back(3, 0, Vector2Int{0, 0}, Vector2Int{0, 1});
    return grid;
}

} // namespace

TEST(WordSearchGeneratorBuilderTests, FillsEveryFreeCellFromThePoolAndNothingElse) {
    const LetterGrid source = LevelGrid();
    const LetterGrid before = source;
    SystemRandom::Seed(3);
    // The pool shares no letter with CAT, so an overwritten answer would show. Ñ and Ö take two
    // bytes each in UTF-8, so drawing bytes instead of letters would put characters outside the
    // pool into the grid.
    const auto fill = WordSearchGeneratorBuilder::FillRandom(source, {"CAT"}, "ÑÖXYZ");
    ASSERT_TRUE(fill);
    EXPECT_EQ(source, before);
    EXPECT_EQ(fill->Answers, source.Answers);
    EXPECT_EQ(RowOf(*fill, 0).substr(0, 3), u"CAT");
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            if (source.Characters(x, y) != LetterGrid::EmptyCharacter)
                continue;
            EXPECT_NE(std::u16string_view(u"ÑÖXYZ").find(fill->Characters(x, y)),
                      std::u16string_view::npos);
        }
}

TEST(WordSearchGeneratorBuilderTests, AFullGridIsCopiedWithoutDrawing) {
    const LetterGrid full = GridOf({u"AB", u"CD"});
    SystemRandom::Seed(5);
    // The first number after seeding with 5 is the reference. Had the fill drawn even once, the
    // last line would get a later number of the sequence.
    const int expected = SystemRandom::Next(0, 1 << 30);
    SystemRandom::Seed(5);
    const auto fill = WordSearchGeneratorBuilder::FillRandom(full, {"AB"}, "XYZ");
    ASSERT_TRUE(fill);
    EXPECT_EQ(*fill, full);
    EXPECT_EQ(SystemRandom::Next(0, 1 << 30), expected);
}

TEST(WordSearchGeneratorBuilderTests, NeverCompletesAnAnswerFromTheNewCellBackwards) {
    // With the answer AB: B right of an A would read BA leftwards, and A below a B would read AB
    // upwards; the same holds along the two upper diagonals.
    struct Case {
        Vector2Int fixedAt;
        char16_t fixedLetter;
        Vector2Int cell;
        char16_t never;
    };
    const Case cases[] = {
        {{0, 0}, u'A', {0, 1}, u'B'}, // left
        {{0, 0}, u'B', {1, 0}, u'A'}, // up
        {{0, 0}, u'A', {1, 1}, u'B'}, // up-left
        {{0, 2}, u'B', {1, 1}, u'A'}, // up-right
    };
    for (const Case& c : cases) {
        LetterGrid source(3);
        source.Characters(c.fixedAt.x, c.fixedAt.y) = c.fixedLetter;
        bool neverSeenElsewhere = true;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            SystemRandom::Seed(seed);
            const auto fill = WordSearchGeneratorBuilder::FillRandom(source, {"AB"}, "CDABEF");
            ASSERT_TRUE(fill);
            EXPECT_NE(fill->Characters(c.cell.x, c.cell.y), c.never);
            for (char16_t letter : fill->Characters.Cells())
                neverSeenElsewhere = neverSeenElsewhere && letter != c.never;
        }
        // The fixed letter differs from the forbidden one in each case, and the tested cell may
        // not hold it, so a sighting comes from another free cell. Without this check, a fill that
        // dropped the letter from the pool altogether would pass.
        EXPECT_FALSE(neverSeenElsewhere) << "the letter should still appear in other cells";
    }
}

TEST(WordSearchGeneratorBuilderTests, AOneLetterAnswerForbidsItsLetter) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SystemRandom::Seed(seed);
        const auto fill =
            WordSearchGeneratorBuilder::FillRandom(LetterGrid(4), {"CAT", "E"}, "ABCDE");
        ASSERT_TRUE(fill);
        // E alone is a whole answer, so it is refused in all 16 cells and only A to D remain.
        EXPECT_EQ(std::ranges::count(fill->Characters.Cells(), u'E'), 0);
    }
}

TEST(WordSearchGeneratorBuilderTests, FailsWhenAFreeCellAcceptsNoLetter) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"CAT"}, ""},       // an empty pool
        {{"CAT", "E"}, "E"}, // the only letter is a one-letter answer
    };
    // LevelGrid has free cells to fill, so with no letter left the result must be empty, not a
    // grid with free marks.
    for (const auto& [answers, pool] : cases)
        EXPECT_FALSE(WordSearchGeneratorBuilder::FillRandom(LevelGrid(), answers, pool)) << pool;
}
