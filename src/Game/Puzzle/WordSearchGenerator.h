#pragma once
// Builds the letter grid of a level's answer words when content is made: the smallest workable
// size first, then the most evenly spread of several grids of that size.
#include "Game/Puzzle/LetterGrid.h"

#include <optional>
#include <string>
#include <vector>

namespace Halvane::Quillory {

class WordSearchGenerator {
public:
    // The best grid found for the words (placed in list order), at least minSize wide; nothing
    // when no size up to nine above the first one tried (and at most LetterGrid::k_largestSize)
    // works.
    static std::optional<LetterGrid> GenerateCore(int minSize,
                                                  const std::vector<std::string>& words);

    // How evenly the letters spread over the four quarters of the grid: 100 is perfect, and it
    // may fall below 0. For an odd size the middle row and column belong to two quarters.
    static int ScoreOfBeautiful(const LetterGrid& grid);
};

} // namespace Halvane::Quillory
