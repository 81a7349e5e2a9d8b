/*
 * Checks the validator that decides whether a level can be played. A small valid level is the
 * base: it must pass without a word in the log, and each case in the table then spoils a new copy
 * in one way and expects one logged error that names the fault. The last test separates the check
 * of a bare grid, which knows no words, from that of a full level.
 */
#include "Game/Puzzle/LevelValidator.h"

#include "Engine/Core/Log.h"
#include "GridText.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

using Engine::LogCapture;
using Engine::LogLevel;
using GridText::GridOf;
using GridText::LevelOf;
using Halvane::Quillory::AnswerPosition;
using Halvane::Quillory::LetterGrid;
using Halvane::Quillory::LevelAsset;
using Halvane::Quillory::LevelValidator;
using Halvane::Quillory::Vector2Int;

namespace {

// CAT along the top row and AND down the middle column, sharing the A.
LevelAsset ValidLevel() {
    LetterGrid grid = GridOf({u"CAT", u"@N@", u"@D@"});
    grid.Answers.emplace_back(3, 0, Vector2Int{0, 0}, Vector2Int{0, 1});
    // The word index, 1, is also the answer's place in the list; the validator insists that the
    // two agree.
    grid.Answers.emplace_back(3, 1, Vector2Int{0, 1}, Vector2Int{1, 0});
    LevelAsset level = LevelOf(grid, {"CAT", "AND"});
    // LevelOf() put the same words in both lists; the original spelling may differ, but the number
    // of words may not.
    level.LevelInfo.AnswerWordListOrginal = {"cat", "and"};
    // The index shows up in the expected log text, "Level 3 of c1 (en-niv)".
    level.LevelInfo.LevelIndex = 3;
    return level;
}

// Builds a raw array, so that a case can give an answer too few values or a step that is no
// direction.
AnswerPosition::PositionArray ArrayOf(std::vector<int> values) {
    return std::make_shared<const std::vector<int>>(std::move(values));
}

} // namespace

TEST(LevelValidatorTests, AcceptsAWellFormedLevelSilently) {
    LogCapture log;
    EXPECT_TRUE(LevelValidator::Validate(ValidLevel()));
    EXPECT_TRUE(LevelValidator::ValidateGrid(ValidLevel().LetterGrid));
    EXPECT_TRUE(log.Entries().empty());
}

TEST(LevelValidatorTests, RejectsLevelsThatWouldBreakTheBoard) {
    struct Case {
        // Part of the expected log message; it need not be the whole text.
        const char* fault;
        std::function<void(LevelAsset&)> change;
    };
    const Case cases[] = {
        {"the answer lists have 1 and 2 words",
         [](LevelAsset& l) { l.LevelInfo.AnswerWordListOrginal.pop_back(); }},
        {"the grid places 1 answers for 2 words",
         [](LevelAsset& l) { l.LetterGrid.Answers.pop_back(); }},
        {"the grid size is 0", [](LevelAsset& l) { l.LetterGrid.Size = 0; }},
        {"the grid size is 101, larger than a level can be",
         [](LevelAsset& l) {
             // Save the answers first: the new grid has none, and their number would then be a
             // second fault.
             auto answers = l.LetterGrid.Answers;
             // One more than the limit, which makes the 101 in the message.
             l.LetterGrid = LetterGrid(LetterGrid::k_largestSize + 1);
             l.LetterGrid.Answers = answers;
         }},
        {"the characters are 3 x 3 for a grid of size 4",
         [](LevelAsset& l) { l.LetterGrid.Size = 4; }},
        {"answer 0 has the word index 1",
         [](LevelAsset& l) { std::swap(l.LetterGrid.Answers[0], l.LetterGrid.Answers[1]); }},
        {"answer 1 has no [x, y] start position",
         [](LevelAsset& l) { l.LetterGrid.Answers[1].StartPositionArray = ArrayOf({0}); }},
        {"answer 1 has no [dx, dy] step",
         [](LevelAsset& l) { l.LetterGrid.Answers[1].NormalizedDeltaArray = nullptr; }},
        {"answer 0 has the step (0, 2), which is none of the eight directions",
         [](LevelAsset& l) {
             l.LetterGrid.Answers[0].NormalizedDeltaArray = ArrayOf({0, 2});
         }},
        {"answer 0 has the step (0, 0)",
         [](LevelAsset& l) {
             l.LetterGrid.Answers[0].NormalizedDeltaArray = ArrayOf({0, 0});
         }},
        {"answer 0 has the length 0", [](LevelAsset& l) { l.LetterGrid.Answers[0].Length = 0; }},
        {"answer 0 has the length 4", [](LevelAsset& l) { l.LetterGrid.Answers[0].Length = 4; }},
        {"answer 1 runs from (0, 1) to (-2, 1), outside the grid",
         [](LevelAsset& l) {
             // Three letters up from row 0 end at row 0 - 2 = -2.
             l.LetterGrid.Answers[1].NormalizedDeltaArray = ArrayOf({-1, 0});
         }},
        {"answer 0 runs from (2147483647, 0)",
         [](LevelAsset& l) {
             // The largest int as a row: the start itself already lies outside the grid.
             l.LetterGrid.Answers[0].StartPositionArray = ArrayOf({INT_MAX, 0});
         }},
        {"answer 1 crosses the free cell (1, 0)",
         [](LevelAsset& l) {
             // From (0, 0) downwards the second cell is (1, 0), which is free in the valid level.
             l.LetterGrid.Answers[1].StartPositionArray = ArrayOf({0, 0});
         }},
        {"answer 1 reads \"AND\", not \"ANT\"",
         [](LevelAsset& l) { l.LevelInfo.AnswerWordListNormalized[1] = "ANT"; }},
        {"answer 0 reads \"CA\", not \"CAT\"",
         [](LevelAsset& l) { l.LetterGrid.Answers[0].Length = 2; }},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // A new level for each case, so that one change does not carry over into the next.
        LevelAsset level = ValidLevel();
        c.change(level);
        EXPECT_FALSE(LevelValidator::Validate(level)) << c.fault;
        // Only one fault is reported for a level. This has to be an ASSERT, as the last check of
        // the loop reads Entries()[0].
        ASSERT_EQ(log.Entries().size(), 1u) << c.fault;
        EXPECT_EQ(log.Count(LogLevel::Error, "Level 3 of c1 (en-niv) rejected: "), 1) << c.fault;
        EXPECT_EQ(log.Count(LogLevel::Error, c.fault), 1) << log.Entries()[0].message;
    }
}

TEST(LevelValidatorTests, ABareGridIsCheckedWithoutItsWords) {
    LogCapture log;
    LevelAsset level = ValidLevel();
    level.LetterGrid.Characters(2, 1) = u'X'; // AND now reads ANX
    // The grid is still sound, as its answers cross letters only; that they spell the wrong word
    // shows only when the level's word list is at hand.
    EXPECT_TRUE(LevelValidator::ValidateGrid(level.LetterGrid));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(LevelValidator::Validate(level));

    // Drop the rejection that Validate() has just logged.
    log.Clear();
    // The D of AND: (0, 1) plus two steps of (1, 0).
    level.LetterGrid.Characters(2, 1) = u'@';
    EXPECT_FALSE(LevelValidator::ValidateGrid(level.LetterGrid));
    // A bare grid has no level index or category to name, so the message starts differently.
    EXPECT_EQ(
        log.Count(LogLevel::Error, "Letter grid rejected: answer 1 crosses the free cell (2, 1)"),
        1);
}
