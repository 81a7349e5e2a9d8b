/*
 * Fills free cells in one pass without going back. For each cell FillRandom shuffles the pool and
 * takes the first letter that CanPlaceCharToGrid accepts, which tests it against the letters
 * already in the copy. A cell that accepts none ends the attempt, and the caller decides what to
 * do next.
 */
#include "Game/Puzzle/WordSearchGeneratorBuilder.h"

#include "Game/Common/ShuffleExtensions.h"
#include "Tessivar/Utils/Utf16.h"

#include <algorithm>

namespace Halvane::Quillory {

namespace {

bool Inside(const LetterGrid& grid, Vector2Int position) {
    return position.x >= 0 && position.x < grid.Size && position.y >= 0 && position.y < grid.Size;
}

// False when c at position would complete an answer read from position along one of the check
// directions: forwards for a word that starts with c, else backwards for one that ends with c.
bool CanPlaceCharToGrid(const LetterGrid& fill, const std::vector<std::u16string>& answers,
                        char16_t c, Vector2Int position) {
    for (const std::u16string& word : answers) {
        if (word.empty())
            continue;
        const bool forwards = word.front() == c;
        if (!forwards && word.back() != c)
            continue;
        const int length = int(word.size());
        for (Vector2Int delta : WordSearchGeneratorBuilder::k_checkDirections) {
            // Testing the far end covers the whole straight run, and it must come before any cell
            // is read.
            if (!Inside(fill, position + delta * (length - 1)))
                continue;
            // A word of one letter is complete as soon as its letter is placed.
            if (length < 2)
                return false;
            bool matches = true;
            // Starts at 1 because c is not in the grid yet. For CAT with c = T at (2, 2) and the
            // step to the left, it compares (2, 1) with A and (2, 0) with C; if both match, T is
            // refused.
            for (int k = 1; k < length && matches; ++k) {
                const Vector2Int cell = position + delta * k;
                matches =
                    fill.Characters(cell.x, cell.y) == (forwards ? word[k] : word[length - 1 - k]);
            }
            if (matches)
                return false;
        }
    }
    return true;
}

} // namespace

std::optional<LetterGrid>
WordSearchGeneratorBuilder::FillRandom(const LetterGrid& source,
                                       const std::vector<std::string>& answers,
                                       std::string_view randomUniqueChars) {
    LetterGrid fill = source.Clone();
    std::vector<std::u16string> words;
    words.reserve(answers.size());
    for (const std::string& answer : answers)
        words.push_back(Tessivar::Utils::Utf16::FromUtf8(answer));
    const std::u16string letters = Tessivar::Utils::Utf16::FromUtf8(randomUniqueChars);
    std::u16string pool;
    pool.reserve(letters.size());

    for (int x = 0; x < source.Size; ++x)
        for (int y = 0; y < source.Size; ++y) {
            if (source.Characters(x, y) != LetterGrid::EmptyCharacter)
                continue;
            // Each cell gets the full pool again, so letters can repeat across the grid.
            pool.assign(letters);
            ShuffleExtensions::Shuffle(pool);
            const auto accepted = std::ranges::find_if(pool, [&](char16_t c) {
                return CanPlaceCharToGrid(fill, words, c, {x, y});
            });
            // An empty pool also ends here at the first free cell, while a grid without free cells
            // comes back as a plain copy.
            if (accepted == pool.end())
                return std::nullopt;
            // Written at once, because the checks of later cells read this letter.
            fill.Characters(x, y) = *accepted;
        }
    return fill;
}

} // namespace Halvane::Quillory
