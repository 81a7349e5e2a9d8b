#pragma once
// How hard the levels of a category get, level by level. A player first meets small grids whose
// words read forwards (left to right, top to bottom, and the one diagonal every grid of three or
// more words has running down to the right); then diagonals that rise to the right too; then
// words read backwards, a few more every ten levels. The grid grows steadily with the level
// number, one size at a time and never more than k_longestRun levels at one size, from 6 × 6 at
// the start to 13 × 13 for the last k_levelsAtLargestGrid levels or more of a category, and it
// holds more words as it grows: three or four at 6 × 6, eight to ten at 13 × 13, so that the last
// levels of a category hide the words of a longer passage. The answers fill at least a third of the
// grid's cells.
#include "Game/Puzzle/LetterGrid.h"

#include <cstddef>

namespace Halvane::Quillory::Content {

struct WordRange {
    size_t fewest = 3;
    size_t most = 4;
};

struct LevelProfile {
    int targetGrid = 6;           // the size the curve aims at for this level
    size_t index = 0;             // the level's place in its category
    bool oneDiagonal = false;     // at most one diagonal word, running down to the right
    bool risingDiagonals = false; // diagonals may also run up to the right
    int maxBackward = 0;          // words read right to left or bottom to top

    // How many words a grid of the size holds at this level.
    WordRange Words(int size) const;
};

class DifficultyCurve {
public:
    static constexpr int k_smallestGrid = 6;
    static constexpr int k_largestGrid = 13;
    static constexpr int k_longestRun = 8;
    static constexpr size_t k_levelsAtLargestGrid = 3; // the climb's top is more than one level
    static constexpr size_t k_firstLevels = 5;         // three or four words read forwards
    static constexpr double k_minDensity = 1.0 / 3.0;

    // The profile of level `index` of a category of `levelCount` levels.
    static LevelProfile At(size_t index, size_t levelCount);

    // Whether a grid's words lie as the profile allows; its size and density are not looked at.
    static bool Fits(const LevelProfile& profile, const LetterGrid& grid);

    // The share of the grid's cells that hold an answer letter.
    static double Density(const LetterGrid& grid);

    static bool IsBackward(Vector2Int delta) {
        return delta.y < 0 || (delta.y == 0 && delta.x < 0);
    }
    static bool IsDiagonal(Vector2Int delta) { return delta.x != 0 && delta.y != 0; }
};

} // namespace Halvane::Quillory::Content
