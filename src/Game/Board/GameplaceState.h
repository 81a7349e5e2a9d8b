#pragma once
// The state of the level in play, shared by the board controller and everything that listens
// to the level's events (hint buttons, the in-play bonus, the tutorial, the report popup). Each
// level load makes a new one. The cells it points at live until the next load clears the board.
#include "Engine/Math/Color.h"
#include "Game/Puzzle/LetterGrid.h"
#include "Game/Puzzle/LevelAsset.h"
#include "Game/Puzzle/LevelInfo.h"
#include "Tessivar/Utils/Array2D.h"

#include <map>
#include <vector>

namespace Halvane::Quillory {

class LetterComponent;

class GameplaceState {
public:
    GameplaceState(const LevelAsset& asset, Tessivar::Utils::Array2D<LetterComponent*> letters,
                   std::vector<Engine::Color> currentRandomColors);

    // Entry i is set once word i has been found.
    std::vector<bool> SolvedMarks;
    // The cell shown at each grid position [x, y].
    Tessivar::Utils::Array2D<LetterComponent*> LettersArray;
    // The grid as the level record has it (free cells still '@'); its answers decide what a
    // selection finds. The rotate hint replaces it (and LettersArray) with turned copies.
    LetterGrid Grid;
    LevelInfo Info;
    int WordCount = 0;
    int GridSize = 0;
    // Colours still free for words found from now on.
    std::vector<Engine::Color> CurrentRandomColors;
    // The colour reserved for selections that start on a cell (set by the letter hint).
    std::map<const LetterComponent*, Engine::Color> UsedColorsByLetter;
};

} // namespace Halvane::Quillory
