#pragma once
// How hard the levels of a category get, level by level. A player first meets small grids whose
// words read forwards (left to right, top to bottom, and the one diagonal every grid of three or
// more words has running down to the right); then diagonals that rise to the right too; then
// words read backwards, a few more every ten levels. The grid grows with the level number, from
// 6 × 6 at the start to 11 × 11 at the end of a category, and the answers fill at least a third
// of its cells.
#include "Game/Puzzle/LetterGrid.h"

#include <cstddef>

namespace Halvane::Quillory::Content {

struct LevelProfile {
    int smallestGrid = 6;
    int largestGrid = 12;
    int targetGrid = 6; // the size the curve aims at for this level
    size_t maxWords = 7;
    bool oneDiagonal = false;     // at most one diagonal word, running down to the right
    bool risingDiagonals = false; // diagonals may also run up to the right
    int maxBackward = 0;          // words read right to left or bottom to top
};

class DifficultyCurve {
public:
    static constexpr int k_smallestGrid = 6;
    static constexpr int k_largestTarget = 11;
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
