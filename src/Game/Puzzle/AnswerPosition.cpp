/*
 * Stores a word's placement as shared arrays and turns them into vectors on demand. PairOf guards
 * those reads, so a default-constructed answer, whose arrays are null, throws when a position is
 * asked for. Comparing answers does not go through PairOf and works with null arrays too.
 */
#include "Game/Puzzle/AnswerPosition.h"

#include <stdexcept>

namespace Halvane::Quillory {

namespace {

// A null array counts as 0 entries; entries past the second are ignored.
Vector2Int PairOf(const AnswerPosition::PositionArray& array, const char* name) {
    if (!array || array->size() < 2)
        throw std::out_of_range(std::string("AnswerPosition: ") + name +
                                " needs 2 entries, but has " +
                                std::to_string(array ? array->size() : 0));
    return {(*array)[0], (*array)[1]};
}

// The pointer test covers two nulls and clones sharing an array; one null against a real array is
// unequal.
bool SameValues(const AnswerPosition::PositionArray& a, const AnswerPosition::PositionArray& b) {
    return a == b || (a && b && *a == *b);
}

} // namespace

AnswerPosition::AnswerPosition(int length, int index, PositionArray startIndex, PositionArray delta)
    : WordIndex(index), StartPositionArray(std::move(startIndex)),
      NormalizedDeltaArray(std::move(delta)), Length(length) {}

AnswerPosition::AnswerPosition(int length, int index, Vector2Int startIndex, Vector2Int delta)
    : AnswerPosition(
          length, index,
          std::make_shared<const std::vector<int>>(std::vector<int>{startIndex.x, startIndex.y}),
          std::make_shared<const std::vector<int>>(std::vector<int>{delta.x, delta.y})) {}

Vector2Int AnswerPosition::StartPosition() const {
    return PairOf(StartPositionArray, "StartPositionArray");
}

Vector2Int AnswerPosition::NormalizedDelta() const {
    return PairOf(NormalizedDeltaArray, "NormalizedDeltaArray");
}

// Length - 1 because the start cell holds the first letter: start (2,3), step (0,1) and length 4
// end at (2,6).
Vector2Int AnswerPosition::LastPosition() const {
    return StartPosition() + NormalizedDelta() * (Length - 1);
}

bool AnswerPosition::operator==(const AnswerPosition& other) const {
    return WordIndex == other.WordIndex && Length == other.Length &&
           SameValues(StartPositionArray, other.StartPositionArray) &&
           SameValues(NormalizedDeltaArray, other.NormalizedDeltaArray);
}

} // namespace Halvane::Quillory
