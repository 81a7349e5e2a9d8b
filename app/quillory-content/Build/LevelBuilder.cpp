/*
 * Turns a chosen set of answers into a letter grid and its level record. MakeGrid reorders the
 * words for the generator, runs it repeatedly, tries each usable result in the orientations until
 * one fits the profile, and keeps the best scoring one. It then maps the answers back to the
 * caller's word order, which needs the same index vector the words were laid out with. Make joins
 * a finished grid with the question's texts and the score. No state is kept between calls.
 */
#include "LevelBuilder.h"

#include "Utf8.h"

#include "Game/Puzzle/LevelGridFill.h"
#include "Game/Puzzle/WordSearchGenerator.h"
#include "Game/Puzzle/WordSearchGeneratorCore.h"

#include <algorithm>
#include <numeric>

namespace Halvane::Quillory::Content {
namespace {

// Word order for the generator: longest first, the shortest third (the diagonal one).
std::vector<size_t> PlacingOrder(const std::vector<std::string>& words) {
    std::vector<size_t> order(words.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Length is counted on the decoded text, not in UTF-8 bytes, so an accented letter such as Ñ
    // does not make a word seem longer.
    auto length = [&](size_t i) { return Utf8::Decode(words[i]).size(); };
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return length(a) > length(b); });
    // Moves the last, shortest word to third place and shifts the rest back: lengths 9, 8, 7, 5, 4
    // become 9, 8, 4, 7, 5. With three words the shortest already stands third.
    if (order.size() > 3)
        std::rotate(order.begin() + 2, order.end() - 1, order.end());
    return order;
}

} // namespace

int LevelBuilder::Score(size_t answerCount) {
    // The count is cast to int before the subtraction, so a count below the minimum lowers the
    // score instead of wrapping around. Five answers give 10 + 2 * (5 - 3) = 14.
    return 10 +
           2 * (static_cast<int>(answerCount) - static_cast<int>(AnswerWordPicker::k_minWords));
}

LetterGrid LevelBuilder::Orient(const LetterGrid& grid, int orientation) {
    const bool transpose = orientation & 4;
    const bool flipRows = orientation & 2;
    const bool flipColumns = orientation & 1;
    const int last = grid.Size - 1;
    auto move = [&](Vector2Int p) {
        // The swap comes before the flips, and turn must keep the same order. With size 10 and
        // orientation 5, (2, 7) is swapped to (7, 2) and then flipped to (7, 7).
        if (transpose)
            p = {p.y, p.x};
        return Vector2Int{flipRows ? last - p.x : p.x, flipColumns ? last - p.y : p.y};
    };
    auto turn = [&](Vector2Int d) {
        if (transpose)
            d = {d.y, d.x};
        // A direction has no position in the grid, so a flip negates it where move mirrors from
        // the last cell.
        return Vector2Int{flipRows ? -d.x : d.x, flipColumns ? -d.y : d.y};
    };
    LetterGrid oriented(grid.Size);
    for (int x = 0; x < grid.Size; ++x) {
        for (int y = 0; y < grid.Size; ++y) {
            const Vector2Int to = move({x, y});
            oriented.Characters(to.x, to.y) = grid.Characters(x, y);
        }
    }
    for (const AnswerPosition& answer : grid.Answers)
        oriented.Answers.emplace_back(answer.Length, answer.WordIndex, move(answer.StartPosition()),
                                      turn(answer.NormalizedDelta()));
    return oriented;
}

std::optional<LetterGrid> LevelBuilder::MakeGrid(const std::vector<std::string>& words, int size,
                                                 const LevelProfile& profile) {
    const std::vector<size_t> order = PlacingOrder(words);
    std::vector<std::string> ordered;
    for (size_t i : order)
        ordered.push_back(words[i]);

    std::optional<LetterGrid> best;
    int bestScore = 0;
    int choices = 0;
    // choices counts accepted runs, so the loop ends early once enough grids have been compared.
    for (int run = 0; run < k_runs && choices < k_choices; ++run) {
        const auto grid = WordSearchGeneratorCore::Generate(size, ordered, k_attemptsPerRun);
        // Crossing words can spell an answer a second time, which the player would trace and be
        // told is wrong: such a run is no choice.
        if (!grid || DifficultyCurve::Density(*grid) < DifficultyCurve::k_minDensity ||
            !LevelGridFill::FindExtraCopy(*grid, ordered).empty())
            continue;
        for (int orientation = 0; orientation < 8; ++orientation) {
            LetterGrid oriented = Orient(*grid, orientation);
            if (!DifficultyCurve::Fits(profile, oriented))
                continue;
            const int score = WordSearchGenerator::ScoreOfBeautiful(oriented);
            // On equal scores the earlier grid stays.
            if (!best || score > bestScore) {
                best = std::move(oriented);
                bestScore = score;
            }
            ++choices;
            break; // one orientation of a run is enough
        }
    }
    if (!best)
        return std::nullopt;
    // Back to the words' own order: answer i is word i.
    std::vector<AnswerPosition> answers(words.size());
    for (const AnswerPosition& answer : best->Answers) {
        // The generator numbered the words as ordered lists them. With order {2, 0, 1}, its answer
        // 0 is the caller's word 2.
        const int wordIndex = static_cast<int>(order[static_cast<size_t>(answer.WordIndex)]);
        answers[static_cast<size_t>(wordIndex)] = AnswerPosition(
            answer.Length, wordIndex, answer.StartPosition(), answer.NormalizedDelta());
    }
    best->Answers = std::move(answers);
    return best;
}

LevelAsset LevelBuilder::Make(const Question& question, LevelInfo info, LetterGrid grid) {
    info.FormattedQuestion = question.formattedQuestion;
    info.AnswerWordListOrginal = question.originalWords;
    info.AnswerWordListNormalized = question.normalizedWords;
    info.Score = Score(question.normalizedWords.size());
    return LevelAsset(std::move(info), std::move(grid));
}

} // namespace Halvane::Quillory::Content
