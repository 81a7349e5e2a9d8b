#pragma once
// The letters of a level and where each answer lies. Characters is [Size, Size] with the row x
// as first index; a cell holding EmptyCharacter belongs to no answer and has no letter yet.
#include "Game/Puzzle/AnswerPosition.h"
#include "Tessivar/Utils/Array2D.h"
#include "Tessivar/Utils/JsonMember.h"

#include <tuple>
#include <vector>

namespace Halvane::Quillory {

class LetterGrid {
public:
    static constexpr char16_t EmptyCharacter = u'@';
    // The largest grid a level may have; readers and tools refuse larger ones.
    static constexpr int k_largestSize = 100;

    Tessivar::Utils::Array2D<char16_t> Characters;
    int Size = 0;
    std::vector<AnswerPosition> Answers;

    LetterGrid() : LetterGrid(0) {}
    // A size × size grid of free cells and no answers.
    explicit LetterGrid(int size);

    // Cells copied into a new array; each answer cloned (sharing its position arrays), in order.
    LetterGrid Clone() const { return *this; }

    bool operator==(const LetterGrid&) const = default;

    static constexpr auto JsonMembers() {
        using Tessivar::Utils::JsonMember;
        return std::tuple{JsonMember{"characters", &LetterGrid::Characters},
                          JsonMember{"size", &LetterGrid::Size},
                          JsonMember{"answers", &LetterGrid::Answers}};
    }
};

} // namespace Halvane::Quillory
