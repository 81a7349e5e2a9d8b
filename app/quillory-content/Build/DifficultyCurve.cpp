/*
 * Turns a level's place in its category into a profile and measures grids against it. At sets the
 * rules for diagonals and backward words and the grid size to aim at, Words gives the word count
 * for a size, and Fits and Density judge a grid. Everything comes from the arguments and the
 * constants, so no state is kept between calls.
 */
#include "DifficultyCurve.h"

#include <algorithm>
#include <array>

namespace Halvane::Quillory::Content {
namespace {

// Words by grid size, from 6 × 6 up.
constexpr std::array<WordRange, 9> k_words = {{
    {3, 4},
    {3, 5},
    {4, 5},
    {4, 6},
    {5, 7},
    {6, 8},
    {7, 9},
    {8, 10},
    {8, 10},
}};

} // namespace

WordRange LevelProfile::Words(int size) const {
    // Size 8 is row 2, four or five words. The clamp keeps sizes outside the table on its first or
    // last row.
    const size_t row = static_cast<size_t>(std::clamp(size - DifficultyCurve::k_smallestGrid, 0,
                                                      static_cast<int>(k_words.size()) - 1));
    WordRange range = k_words[row];
    if (index < DifficultyCurve::k_firstLevels)
        range.most = std::min<size_t>(range.most, 4);
    return range;
}

LevelProfile DifficultyCurve::At(size_t index, size_t levelCount) {
    LevelProfile profile;
    profile.index = index;
    profile.oneDiagonal = index < k_firstLevels;
    profile.risingDiagonals = index >= k_firstLevels;
    profile.maxBackward = index < 10 ? 0 : index < 20 ? 1 : index < 30 ? 2 : 3;
    const int sizes = k_largestGrid - k_smallestGrid + 1;
    // Integer division gives each size a near-equal share: with 40 levels, index 12 gives 12 * 8 /
    // 40 = 2, so 8 × 8. The max avoids division by zero.
    profile.targetGrid =
        std::min(k_largestGrid, k_smallestGrid + static_cast<int>(index * sizes /
                                                                  std::max<size_t>(levelCount, 1)));
    return profile;
}

bool DifficultyCurve::Fits(const LevelProfile& profile, const LetterGrid& grid) {
    int diagonals = 0;
    int backward = 0;
    for (const AnswerPosition& answer : grid.Answers) {
        const Vector2Int delta = answer.NormalizedDelta();
        if (IsBackward(delta))
            ++backward;
        if (!IsDiagonal(delta))
            continue;
        ++diagonals;
        const bool rising = delta.x < 0;
        if ((profile.oneDiagonal && (rising || diagonals > 1)) ||
            (rising && !profile.risingDiagonals))
            return false;
    }
    return backward <= profile.maxBackward;
}

double DifficultyCurve::Density(const LetterGrid& grid) {
    const auto& cells = grid.Characters.Cells();
    // Without cells the division below would be zero by zero.
    if (cells.empty())
        return 0;
    const auto filled = std::count_if(cells.begin(), cells.end(),
                                      [](char16_t c) { return c != LetterGrid::EmptyCharacter; });
    return static_cast<double>(filled) / static_cast<double>(cells.size());
}

} // namespace Halvane::Quillory::Content
