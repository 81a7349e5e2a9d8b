#pragma once
// Where one answer word lies in the grid: its first letter, the unit step to the next letter and
// the number of letters.
#include "Game/Puzzle/Vector2Int.h"
#include "Tessivar/Utils/JsonMember.h"

#include <memory>
#include <tuple>
#include <vector>

namespace Halvane::Quillory {

class AnswerPosition {
public:
    // [x, y] or [dx, dy]. Shared by an answer and its clones and never changed after
    // construction: a new placement builds new arrays.
    using PositionArray = std::shared_ptr<const std::vector<int>>;

    int WordIndex = 0;
    PositionArray StartPositionArray;
    PositionArray NormalizedDeltaArray;
    int Length = 0;

    AnswerPosition() = default;
    // Keeps the given arrays, so the new answer refers to them.
    AnswerPosition(int length, int index, PositionArray startIndex, PositionArray delta);
    // Makes new arrays from the two values.
    AnswerPosition(int length, int index, Vector2Int startIndex, Vector2Int delta);

    // Computed on each read. Throw std::out_of_range when an array has fewer than 2 entries.
    Vector2Int StartPosition() const;
    Vector2Int NormalizedDelta() const;
    // The position of the last letter: StartPosition + NormalizedDelta * (Length - 1).
    Vector2Int LastPosition() const;

    // Same length and index, referring to the same two arrays.
    AnswerPosition Clone() const { return *this; }

    // Equal values: arrays are compared by content.
    bool operator==(const AnswerPosition& other) const;

    static constexpr auto JsonMembers() {
        using Tessivar::Utils::JsonMember;
        return std::tuple{JsonMember{"word_index", &AnswerPosition::WordIndex},
                          JsonMember{"start_position", &AnswerPosition::StartPositionArray},
                          JsonMember{"normalized_delta", &AnswerPosition::NormalizedDeltaArray},
                          JsonMember{"length", &AnswerPosition::Length}};
    }
};

} // namespace Halvane::Quillory
