/*
 * Checks the letter grid by itself: its state when new, what a clone copies and what it shares,
 * and its JSON form in both directions. In a cell (x, y) x is the row and y the column, so the
 * step (0, 1) runs along a row and (1, 0) runs down a column.
 */
#include "Game/Puzzle/LetterGrid.h"

#include "GridText.h"
#include "Tessivar/Utils/JsonExtensions.h"

#include <gtest/gtest.h>

using GridText::GridOf;
using Halvane::Quillory::AnswerPosition;
using Halvane::Quillory::LetterGrid;
using Tessivar::Utils::JsonExtensions;

TEST(LetterGridTests, ANewGridHasOnlyFreeCellsAndNoAnswers) {
    const LetterGrid grid(3);
    EXPECT_EQ(grid.Size, 3);
    EXPECT_EQ(grid.Characters.Rows(), 3);
    EXPECT_EQ(grid.Characters.Columns(), 3);
    EXPECT_EQ(grid.Characters.Cells(), std::vector<char16_t>(9, u'@'));
    EXPECT_TRUE(grid.Answers.empty());
}

TEST(LetterGridTests, CloneCopiesTheCellsAndSharesTheAnswerArrays) {
    LetterGrid source = GridOf({u"CAT", u"@@@", u"@@@"});
    source.Answers.emplace_back(3, 0, Halvane::Quillory::Vector2Int{0, 0},
                                Halvane::Quillory::Vector2Int{0, 1});

    LetterGrid clone = source.Clone();
    EXPECT_EQ(clone, source);
    // The clone has cells of its own, so writing to it must leave the source's free cell alone.
    clone.Characters(1, 1) = u'X';
    EXPECT_EQ(source.Characters(1, 1), u'@');

    ASSERT_EQ(clone.Answers.size(), 1u);
    EXPECT_EQ(clone.Answers[0].StartPositionArray.get(),
              source.Answers[0].StartPositionArray.get());
    EXPECT_EQ(clone.Answers[0].NormalizedDeltaArray.get(),
              source.Answers[0].NormalizedDeltaArray.get());
}

TEST(LetterGridTests, JsonFormHoldsRowsOfOneCharacterStrings) {
    LetterGrid grid = GridOf({u"Ñ@", u"O@"});
    // ÑO reads down the first column: (0, 0), then (1, 0).
    grid.Answers.emplace_back(2, 0, Halvane::Quillory::Vector2Int{0, 0},
                              Halvane::Quillory::Vector2Int{1, 0});
    // The file is UTF-8, where Ñ takes two bytes, yet it is one char16_t in the grid and one
    // string in its row.
    const std::string expected = R"({"characters":[["Ñ","@"],["O","@"]],"size":2,)"
                                 R"("answers":[{"word_index":0,"start_position":[0,0],)"
                                 R"("normalized_delta":[1,0],"length":2}]})";
    std::string json;
    ASSERT_TRUE(JsonExtensions::TryToJson(grid, json));
    EXPECT_EQ(json, expected);

    LetterGrid read;
    ASSERT_TRUE(JsonExtensions::TryParseJson(json, read));
    EXPECT_EQ(read, grid);
}
