#pragma once
// Test grids written as rows of letters ('@' for a free cell), and the level that pairs a grid
// with its answer words.
#include "Game/Puzzle/LetterGrid.h"
#include "Game/Puzzle/LevelAsset.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace GridText {

inline Halvane::Quillory::LetterGrid GridOf(std::initializer_list<std::u16string_view> rows) {
    Halvane::Quillory::LetterGrid grid(int(rows.size()));
    int x = 0;
    for (std::u16string_view row : rows) {
        for (int y = 0; y < int(row.size()); ++y)
            grid.Characters(x, y) = row[y];
        ++x;
    }
    return grid;
}

inline std::u16string RowOf(const Halvane::Quillory::LetterGrid& grid, int x) {
    std::u16string row;
    for (int y = 0; y < grid.Characters.Columns(); ++y)
        row.push_back(grid.Characters(x, y));
    return row;
}

// Cells that hold a letter but lie on no answer (a generated grid has none).
inline int LettersOutsideAnswers(const Halvane::Quillory::LetterGrid& grid) {
    Tessivar::Utils::Array2D<int> onAnswer(grid.Size, grid.Size, 0);
    for (const Halvane::Quillory::AnswerPosition& answer : grid.Answers)
        for (int k = 0; k < answer.Length; ++k) {
            const auto cell = answer.StartPosition() + answer.NormalizedDelta() * k;
            onAnswer(cell.x, cell.y) = 1;
        }
    int outside = 0;
    for (int x = 0; x < grid.Size; ++x)
        for (int y = 0; y < grid.Size; ++y)
            outside += !onAnswer(x, y) && grid.Characters(x, y) != grid.EmptyCharacter;
    return outside;
}

inline Halvane::Quillory::LevelAsset LevelOf(Halvane::Quillory::LetterGrid grid,
                                             const std::vector<std::string>& words) {
    Halvane::Quillory::LevelInfo info;
    info.AnswerWordListOrginal = words;
    info.AnswerWordListNormalized = words;
    info.CategoryId = "c1";
    info.TranslationCode = "en-niv";
    return Halvane::Quillory::LevelAsset(std::move(info), std::move(grid));
}

} // namespace GridText
