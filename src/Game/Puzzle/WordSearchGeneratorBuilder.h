#pragma once
// Fills the free cells of a level's grid with random letters at every level load, choosing each
// letter so that it does not complete a copy of an answer word that ends or starts at its cell and
// lies in cells filled before it.
#include "Game/Puzzle/LetterGrid.h"
#include "Game/Puzzle/Vector2Int.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvane::Quillory {

class WordSearchGeneratorBuilder {
public:
    // Cells are filled row by row from the top, left to right, so these four directions from a
    // new cell (left, up-left, up, up-right) lead only into cells that already hold a letter.
    static constexpr std::array<Vector2Int, 4> k_checkDirections{
        {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

    // A filled copy of source; source is not changed. answers is the level's normalized word
    // list and randomUniqueChars the letter pool. Nothing when some free cell accepts no letter of
    // the pool. Expects a grid that LevelValidator accepts.
    static std::optional<LetterGrid> FillRandom(const LetterGrid& source,
                                                const std::vector<std::string>& answers,
                                                std::string_view randomUniqueChars);
};

} // namespace Halvane::Quillory
