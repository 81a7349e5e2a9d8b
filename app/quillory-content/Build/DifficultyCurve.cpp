/*
 * Turns a level's place in its category into limits on grid size, word count and word direction,
 * and measures finished grids against them. At gives the limits, Fits checks the directions and
 * Density reports fullness, which callers compare with k_minDensity themselves. No state is kept,
 * so the same index and level count give the same profile each time.
 */
#include "DifficultyCurve.h"

#include <algorithm>

namespace Halvane::Quillory::Content {

LevelProfile DifficultyCurve::At(size_t index, size_t levelCount) {
    LevelProfile profile;
    // The values follow the field order of LevelProfile, so reordering that struct changes their
    // meaning here. The 0 in third place is targetGrid, which is set below.
    if (index < 5)
        profile = {6, 7, 0, 4, true, false, 0};
    else if (index < 10)
        profile = {6, 8, 0, 6, false, true, 0};
    else if (index < 20)
        profile = {7, 10, 0, 7, false, true, 1};
    else if (index < 30)
        profile = {8, 11, 0, 7, false, true, 2};
    else
        profile = {9, 12, 0, 7, false, true, 3};
    const int span = k_largestTarget - k_smallestGrid + 1;
    // With 60 levels, index 30 gives 6 + 180 / 60 = 9 and index 59 gives 6 + 354 / 60 = 11. The
    // max avoids dividing by zero for an empty category.
    const int ramp =
        k_smallestGrid + static_cast<int>(index * span / std::max<size_t>(levelCount, 1));
    // The min caps an index at or past levelCount; the band then has the last word. Index 4 of 5
    // levels ramps to 10 but is held to 7.
    profile.targetGrid =
        std::clamp(std::min(ramp, k_largestTarget), profile.smallestGrid, profile.largestGrid);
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
        // x counts rows downwards, so a negative x climbs. A diagonal running down to the left
        // passes this test but counts as backward, which a maxBackward of 0 refuses.
        const bool rising = delta.x < 0;
        if ((profile.oneDiagonal && (rising || diagonals > 1)) ||
            (rising && !profile.risingDiagonals))
            return false;
    }
    return backward <= profile.maxBackward;
}

double DifficultyCurve::Density(const LetterGrid& grid) {
    const auto& cells = grid.Characters.Cells();
    if (cells.empty())
        return 0;
    const auto filled = std::count_if(cells.begin(), cells.end(),
                                      [](char16_t c) { return c != LetterGrid::EmptyCharacter; });
    return static_cast<double>(filled) / static_cast<double>(cells.size());
}

} // namespace Halvane::Quillory::Content
