#pragma once
// The letters a level is played with: its grid with every free cell filled from the letter pool
// at each load. The fill's own check cannot see copies of an answer that pass through a new
// cell, so the filled grid is searched in all eight directions and filled again (a bounded
// number of times) while some answer can be traced more often than the level places it: the
// player would trace a real copy and be told it is wrong.
#include "Game/Puzzle/LetterGrid.h"
#include "Game/Puzzle/LevelAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Halvane::Quillory {

class LevelGridFill {
public:
    // Fills after the first one that left a second copy.
    static constexpr int k_maxRefills = 20;

    // Always a grid without free cells. When no letter of the pool passes the fill's check at
    // some cell, the free cells take pool letters without it; that, and copies that remain after
    // every refill, are logged once as errors naming the level.
    static LetterGrid Fill(const LevelAsset& level, std::string_view pool);

    // How many runs of cells spell the word in one of the eight directions; a run and its
    // reverse (a palindrome read both ways) count once.
    static int CountCopies(const LetterGrid& grid, std::u16string_view word);
    // The first answer that can be traced more often than the list holds it; empty when none.
    static std::string FindExtraCopy(const LetterGrid& grid,
                                     const std::vector<std::string>& answers);
};

} // namespace Halvane::Quillory
