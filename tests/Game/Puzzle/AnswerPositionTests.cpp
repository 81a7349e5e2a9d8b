/*
 * Checks the position of an answer in the grid, given as a start cell, a step and a length. The
 * start and the step are held as shared arrays, so the tests also cover arrays that are missing or
 * too short, and who shares them after a copy.
 */
#include "Game/Puzzle/AnswerPosition.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Halvane::Quillory::AnswerPosition;
using Halvane::Quillory::Vector2Int;

namespace {

AnswerPosition::PositionArray ArrayOf(std::vector<int> values) {
    return std::make_shared<const std::vector<int>>(std::move(values));
}

} // namespace

TEST(AnswerPositionTests, LastPositionFollowsTheStepLengthMinusOneTimes) {
    // The last cell is start + delta * (length - 1): five letters from (4, 0) with step (-1, 1)
    // end at (4 - 4, 0 + 4) = (0, 4).
    struct Case {
        int length;
        Vector2Int start, delta, last;
    };
    const Case cases[] = {
        {1, {2, 3}, {1, 1}, {2, 3}}, // one letter: the last cell is the first
        {5, {4, 0}, {-1, 1}, {0, 4}},
        {3, {0, 2}, {0, -1}, {0, 0}},
        {4, {0, 0}, {1, 0}, {3, 0}},
    };
    for (const Case& c : cases) {
        const AnswerPosition answer(c.length, 0, c.start, c.delta);
        EXPECT_EQ(answer.StartPosition(), c.start);
        EXPECT_EQ(answer.NormalizedDelta(), c.delta);
        EXPECT_EQ(answer.LastPosition(), c.last) << c.length << " letters";
    }
}

TEST(AnswerPositionTests, ReadingAShortArrayIsAnIndexError) {
    // A null array, an empty one and one with a single value. Construction accepts all three; the
    // error comes when the value is read.
    for (const AnswerPosition::PositionArray& shortArray :
         {AnswerPosition::PositionArray(), ArrayOf({}), ArrayOf({1})}) {
        const AnswerPosition badStart(2, 0, shortArray, ArrayOf({0, 1}));
        EXPECT_THROW(badStart.StartPosition(), std::out_of_range);
        EXPECT_THROW(badStart.LastPosition(), std::out_of_range);
        const AnswerPosition badDelta(2, 0, ArrayOf({0, 1}), shortArray);
        EXPECT_THROW(badDelta.NormalizedDelta(), std::out_of_range);
        // Reading the start does not touch the step, so a bad step does no harm here.
        EXPECT_NO_THROW(badDelta.StartPosition());
    }
}

TEST(AnswerPositionTests, KeepsTheArraysItIsGivenAndClonesShareThem) {
    const auto start = ArrayOf({1, 2});
    const auto delta = ArrayOf({0, 1});
    const AnswerPosition answer(3, 4, start, delta);
    // Shared pointers compare by address, so this asks for the very same array, not an equal one.
    EXPECT_EQ(answer.StartPositionArray, start);
    EXPECT_EQ(answer.NormalizedDeltaArray, delta);

    const AnswerPosition clone = answer.Clone();
    EXPECT_EQ(clone, answer);
    EXPECT_EQ(clone.WordIndex, 4);
    EXPECT_EQ(clone.Length, 3);
    EXPECT_EQ(clone.StartPositionArray.get(), start.get());
    EXPECT_EQ(clone.NormalizedDeltaArray.get(), delta.get());
}
