/*
 * Searches for a grid in two stages. GenerateCore first raises the size until
 * WordSearchGeneratorCore places all the words, then generates more grids of that size and keeps
 * the one ScoreOfBeautiful rates highest. The generator works at random, so a failed run is worth
 * repeating at the same size, and repeated runs give different grids.
 */
#include "Game/Puzzle/WordSearchGenerator.h"

#include "Game/Puzzle/WordSearchGeneratorCore.h"
#include "Tessivar/Utils/Utf16.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace Halvane::Quillory {

namespace {

constexpr int k_sizesTried = 10;
constexpr int k_runsPerSize = 10;
constexpr int k_beautyRuns = 30;

} // namespace

std::optional<LetterGrid> WordSearchGenerator::GenerateCore(int minSize,
                                                            const std::vector<std::string>& words) {
    int maxLen = -1;
    int total = 0;
    for (const std::string& word : words) {
        // Counted in UTF-16 units, one per grid cell; the byte length would be too large for
        // accented letters.
        const int length = int(Tessivar::Utils::Utf16::FromUtf8(word).size());
        maxLen = std::max(maxLen, length);
        total += length;
    }
    // Leaves room for all letters without sharing plus five cells. Five words of 4 letters give
    // 20, and the root of 25 is 5, so the search starts at 5 unless minSize or the longest word is
    // larger.
    const int root = int(std::ceil(std::sqrt(float(total + 5))));
    const int size = std::max({minSize, maxLen, root});

    std::optional<LetterGrid> best;
    int foundSize = 0;
    // Larger grids are no level: the readers reject them.
    for (int i = 0; i < k_sizesTried && size + i <= LetterGrid::k_largestSize && !best; ++i)
        for (int run = 0; run < k_runsPerSize && !best; ++run) {
            best = WordSearchGeneratorCore::Generate(size + i, words);
            foundSize = best ? size + i : 0;
        }

    // A later grid replaces the first only when it is spread more evenly than every earlier one.
    int bestScore = 0;
    for (int run = 0; run < k_beautyRuns; ++run) {
        std::optional<LetterGrid> grid = WordSearchGeneratorCore::Generate(foundSize, words);
        if (!grid)
            continue;
        const int score = ScoreOfBeautiful(*grid);
        if (score > bestScore) {
            best = std::move(grid);
            bestScore = score;
        }
    }
    return best;
}

int WordSearchGenerator::ScoreOfBeautiful(const LetterGrid& grid) {
    const int n = grid.Size;
    // For size 5, up is 3 and down is 2, so row 2 counts in the upper and the lower quarters. For
    // even sizes both are equal and nothing overlaps.
    const int up = (n + 1) / 2;
    const int down = n / 2;
    std::array<int, 4> quarters{};
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            if (grid.Characters(x, y) == LetterGrid::EmptyCharacter)
                continue;
            quarters[0] += x < up && y < up;
            quarters[1] += x < up && y >= down;
            quarters[2] += x >= down && y < up;
            quarters[3] += x >= down && y >= down;
        }
    int largest = 0;
    for (int quarter : quarters) {
        // Quarters holding 6, 4, 4 and 4 letters give the first a sum of 6 and the others 2 each,
        // so the score is 100 - 6 = 94.
        int differences = 0;
        for (int other : quarters)
            differences += std::abs(quarter - other);
        largest = std::max(largest, differences);
    }
    return 100 - largest;
}

} // namespace Halvane::Quillory
