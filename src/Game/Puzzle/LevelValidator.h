#pragma once
// Guards the board against levels that would break it: content readers call Validate on every
// level they read from a file and skip the ones it rejects.
#include "Game/Puzzle/LetterGrid.h"
#include "Game/Puzzle/LevelAsset.h"

namespace Halvane::Quillory {

class LevelValidator {
public:
    // True when the level is well formed: both answer lists have one entry per answer, answer i
    // has word index i, and it lies inside the grid with the letters of normalized word i.
    // Otherwise logs the level and the first fault at error level and returns false.
    static bool Validate(const LevelAsset& level);

    // The part of those rules that a bare grid can be checked against: a size from 1 to
    // LetterGrid::k_largestSize,
    // characters of that size, and each answer with word index i, one of the eight directions, at
    // least one letter, every cell inside the grid and none of them free. Logs like Validate.
    static bool ValidateGrid(const LetterGrid& grid);
};

} // namespace Halvane::Quillory
