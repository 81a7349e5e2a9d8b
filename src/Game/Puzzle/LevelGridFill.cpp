/*
 * Turns a level's partly empty grid into the one that is played. Fill works out how many copies of
 * each answer are acceptable, has WordSearchGeneratorBuilder fill the free cells at random, then
 * counts the copies with CountCopies and starts over while some answer has too many. FillUnchecked
 * takes over when the builder finds no acceptable letter for a cell. Each fill works on a copy, so
 * the level's own grid keeps its free cells for the next load.
 */
#include "Game/Puzzle/LevelGridFill.h"

#include "Engine/Core/Log.h"
#include "Game/Common/SystemRandom.h"
#include "Game/Puzzle/WordSearchGeneratorBuilder.h"
#include "Tessivar/Utils/Utf16.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Halvane::Quillory {

namespace {

using Tessivar::Utils::Utf16;

constexpr std::array<Vector2Int, 8> k_directions{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

std::string Name(const LevelInfo& info) {
    return "Level " + std::to_string(info.LevelIndex) + " of " + info.CategoryId + " (" +
           info.TranslationCode + ")";
}

bool HasFreeCell(const LetterGrid& grid) {
    return std::ranges::find(grid.Characters.Cells(), LetterGrid::EmptyCharacter) !=
           grid.Characters.Cells().end();
}

// Every free cell takes a random letter of the pool (or, with an empty pool, of the answers).
LetterGrid FillUnchecked(const LevelAsset& level, std::string_view pool) {
    // Letters are drawn as UTF-16 units, because picking single bytes of UTF-8 would split an
    // accented letter.
    std::u16string letters = Utf16::FromUtf8(pool);
    if (letters.empty())
        for (const std::string& word : level.LevelInfo.AnswerWordListNormalized)
            letters += Utf16::FromUtf8(word);
    LetterGrid fill = level.LetterGrid.Clone();
    if (letters.empty())
        return fill;
    for (int x = 0; x < fill.Size; ++x)
        for (int y = 0; y < fill.Size; ++y)
            if (fill.Characters(x, y) == LetterGrid::EmptyCharacter)
                fill.Characters(x, y) = letters[SystemRandom::Next(0, int(letters.size()))];
    return fill;
}

} // namespace

LetterGrid LevelGridFill::Fill(const LevelAsset& level, std::string_view pool) {
    const std::vector<std::string>& answers = level.LevelInfo.AnswerWordListNormalized;
    // How often each answer may be traced: as often as the list holds it, or as often as the
    // level's own letters already spell it (no fill can change those; that is the content's
    // fault, logged once).
    std::vector<std::u16string> words;
    // Runs parallel to words and answers: index i means the same answer in all three, which
    // extraCopy relies on.
    std::vector<int> allowed;
    for (auto answer = answers.begin(); answer != answers.end(); ++answer) {
        words.push_back(Utf16::FromUtf8(*answer));
        const int listed = int(std::ranges::count(answers, *answer));
        const int own = CountCopies(level.LetterGrid, words.back());
        // The search stops just before this entry, so it returns the entry itself exactly when no
        // equal word precedes it. A word listed twice is therefore logged once.
        const bool firstOfItsKind = std::find(answers.begin(), answer, *answer) == answer;
        if (own > listed && firstOfItsKind)
            Engine::Log::Error(Name(level.LevelInfo) + ": the level's own letters spell \"" +
                               *answer + "\" " + std::to_string(own) + " times");
        // With one listing and two copies among the level's own letters the limit is 2. A limit of
        // 1 could never be met, and every refill would be wasted.
        allowed.push_back(std::max(listed, own));
    }
    auto extraCopy = [&](const LetterGrid& grid) -> std::string {
        for (std::size_t i = 0; i < words.size(); ++i)
            if (CountCopies(grid, words[i]) > allowed[i])
                return answers[i];
        return {};
    };

    // Letters that are all fixed by the level cannot be changed by filling again.
    const bool refillable = HasFreeCell(level.LetterGrid);
    std::optional<LetterGrid> filled;
    std::string extra;
    int fills = 0;
    do {
        // Every round starts again from the level's grid, not from the previous fill, so rejected
        // letters do not carry over.
        filled = WordSearchGeneratorBuilder::FillRandom(level.LetterGrid, answers, pool);
        ++fills;
        if (!filled) {
            Engine::Log::Error(Name(level.LevelInfo) +
                               ": no letter of the pool fits some free cell; the free cells are "
                               "filled without the check");
            return FillUnchecked(level, pool);
        }
        // The count is tested after each fill, so with k_maxRefills at 20 the loop ends after at
        // most 21 fills: the first one and 20 refills.
        extra = extraCopy(*filled);
    } while (!extra.empty() && refillable && fills <= k_maxRefills);
    if (!extra.empty())
        Engine::Log::Error(Name(level.LevelInfo) + ": \"" + extra +
                           "\" can still be traced more than once after " + std::to_string(fills) +
                           (fills == 1 ? " fill" : " fills"));
    return *std::move(filled);
}

int LevelGridFill::CountCopies(const LetterGrid& grid, std::u16string_view word) {
    const int length = int(word.size());
    if (length == 0)
        return 0;
    int runs = 0;
    for (int x = 0; x < grid.Size; ++x)
        for (int y = 0; y < grid.Size; ++y) {
            if (grid.Characters(x, y) != word[0])
                continue;
            // A single letter has no direction; without this case the same cell would be counted
            // once for each direction that is tried.
            if (length == 1) {
                ++runs;
                continue;
            }
            for (Vector2Int d : k_directions) {
                // The far end decides whether the whole straight run is inside. A word of 4
                // letters from (0, 2) with step (1, 0) ends at (3, 2), so a grid of size 3 skips
                // it before any cell is read.
                const Vector2Int last = Vector2Int{x, y} + d * (length - 1);
                if (!grid.Characters.Contains(last.x, last.y))
                    continue;
                int k = 1;
                while (k < length && grid.Characters(x + d.x * k, y + d.y * k) == word[k])
                    ++k;
                runs += k == length;
            }
        }
    // A palindrome is found from both of its ends: one ANNA in the grid gives 2 runs and counts as
    // 1 copy. Single letters were counted once per cell and are not halved.
    const bool palindrome = length > 1 && std::equal(word.begin(), word.end(), word.rbegin());
    return palindrome ? runs / 2 : runs;
}

std::string LevelGridFill::FindExtraCopy(const LetterGrid& grid,
                                         const std::vector<std::string>& answers) {
    for (const std::string& answer : answers) {
        // Unlike Fill, this allows only the listed number, even where the level's own letters
        // already spell more.
        const int placed = int(std::ranges::count(answers, answer));
        if (CountCopies(grid, Utf16::FromUtf8(answer)) > placed)
            return answer;
    }
    return {};
}

} // namespace Halvane::Quillory
