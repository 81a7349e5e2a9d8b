/*
 * Checks a level step by step and describes the first rule it breaks. FindLevelFault compares the
 * list sizes, hands the grid to FindGridFault, which calls FindAnswerFault for each answer, and
 * finally compares the letters with the words. The order matters, because each check makes the
 * reads of the later ones valid. An empty Fault means that nothing was found; only the two public
 * methods log.
 */
#include "Game/Puzzle/LevelValidator.h"

#include "Engine/Core/Log.h"
#include "Tessivar/Utils/Utf16.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace Halvane::Quillory {

namespace {

using Fault = std::optional<std::string>;

std::string Text(Vector2Int value) {
    return "(" + std::to_string(value.x) + ", " + std::to_string(value.y) + ")";
}

// Tests that the array is present before asking for its size.
bool HasPair(const AnswerPosition::PositionArray& array) {
    return array && array->size() == 2;
}

// Both pairs must be known to exist before StartPosition and NormalizedDelta are used. The
// returned text has no subject, since FindGridFault puts "answer i" in front of it.
Fault FindAnswerFault(const LetterGrid& grid, const AnswerPosition& answer) {
    if (!HasPair(answer.StartPositionArray))
        return "has no [x, y] start position";
    if (!HasPair(answer.NormalizedDeltaArray))
        return "has no [dx, dy] step";
    const Vector2Int start = answer.StartPosition();
    const Vector2Int delta = answer.NormalizedDelta();
    // A step of (2, 0) would skip cells, and (0, 0) would read every letter from the same cell.
    if (std::abs(delta.x) > 1 || std::abs(delta.y) > 1 || delta == Vector2Int{})
        return "has the step " + Text(delta) + ", which is none of the eight directions";
    if (answer.Length < 1 || answer.Length > grid.Size)
        return "has the length " + std::to_string(answer.Length);
    // The run is straight, so when its first and last cells are inside, all cells between them are
    // too. The loop below can then read them without further tests.
    if (!grid.Characters.Contains(start.x, start.y) ||
        !grid.Characters.Contains(answer.LastPosition().x, answer.LastPosition().y))
        return "runs from " + Text(start) + " to " + Text(answer.LastPosition()) +
               ", outside the grid";
    for (int k = 0; k < answer.Length; ++k) {
        const Vector2Int cell = start + delta * k;
        if (grid.Characters(cell.x, cell.y) == LetterGrid::EmptyCharacter)
            return "crosses the free cell " + Text(cell);
    }
    return std::nullopt;
}

Fault FindGridFault(const LetterGrid& grid) {
    const std::string size = std::to_string(grid.Size);
    if (grid.Size < 1)
        return "the grid size is " + size;
    if (grid.Size > LetterGrid::k_largestSize)
        return "the grid size is " + size + ", larger than a level can be";
    // Later checks use Size as the bound of the characters, so the two must agree before any cell
    // is read.
    if (grid.Characters.Rows() != grid.Size || grid.Characters.Columns() != grid.Size)
        return "the characters are " + std::to_string(grid.Characters.Rows()) + " x " +
               std::to_string(grid.Characters.Columns()) + " for a grid of size " + size;
    for (std::size_t i = 0; i < grid.Answers.size(); ++i) {
        const std::string answer = "answer " + std::to_string(i);
        // Position in the list and word index must be the same number, because FindLevelFault
        // pairs grid.Answers[i] with normalized word i.
        if (grid.Answers[i].WordIndex != int(i))
            return answer + " has the word index " + std::to_string(grid.Answers[i].WordIndex);
        if (Fault fault = FindAnswerFault(grid, grid.Answers[i]))
            return answer + " " + *fault;
    }
    return std::nullopt;
}

Fault FindLevelFault(const LevelAsset& level) {
    const LevelInfo& info = level.LevelInfo;
    const LetterGrid& grid = level.LetterGrid;
    const std::size_t words = info.AnswerWordListNormalized.size();
    // Equal counts come first: the loop at the end uses one index for the words and the grid's
    // answers.
    if (info.AnswerWordListOrginal.size() != words)
        return "the answer lists have " + std::to_string(info.AnswerWordListOrginal.size()) +
               " and " + std::to_string(words) + " words";
    if (grid.Answers.size() != words)
        return "the grid places " + std::to_string(grid.Answers.size()) + " answers for " +
               std::to_string(words) + " words";
    // Must run before the letters are read, since it proves that every answer's cells exist.
    if (Fault fault = FindGridFault(grid))
        return fault;
    for (std::size_t i = 0; i < words; ++i) {
        const AnswerPosition& answer = grid.Answers[i];
        const std::u16string word =
            Tessivar::Utils::Utf16::FromUtf8(info.AnswerWordListNormalized[i]);
        // Collects the letters along the placement and compares them as a whole, which also
        // catches a wrong length: a placement of 3 cells reading "CAT" is rejected for the word
        // "CATS".
        std::u16string letters;
        for (int k = 0; k < answer.Length; ++k) {
            const Vector2Int cell = answer.StartPosition() + answer.NormalizedDelta() * k;
            letters.push_back(grid.Characters(cell.x, cell.y));
        }
        if (letters != word)
            return "answer " + std::to_string(i) + " reads \"" +
                   Tessivar::Utils::Utf16::ToUtf8(letters) + "\", not \"" +
                   info.AnswerWordListNormalized[i] + "\"";
    }
    return std::nullopt;
}

} // namespace

bool LevelValidator::Validate(const LevelAsset& level) {
    const Fault fault = FindLevelFault(level);
    if (fault) {
        const LevelInfo& info = level.LevelInfo;
        Engine::Log::Error("Level " + std::to_string(info.LevelIndex) + " of " + info.CategoryId +
                           " (" + info.TranslationCode + ") rejected: " + *fault);
    }
    return !fault;
}

// Has no words to compare with, so it cannot tell whether an answer's letters spell the right
// word.
bool LevelValidator::ValidateGrid(const LetterGrid& grid) {
    const Fault fault = FindGridFault(grid);
    if (fault)
        Engine::Log::Error("Letter grid rejected: " + *fault);
    return !fault;
}

} // namespace Halvane::Quillory
