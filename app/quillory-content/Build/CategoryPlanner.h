#pragma once
// Makes the levels of one category in one translation along the difficulty curve: it orders the
// verses, chooses each one's answers and grid size, and keeps the category's word rules.
//
// Level after level, the curve names a grid size (at least the previous level's, so grids only
// grow); of the verses left, the one with the fewest letters to offer that fills a grid of that
// size is taken, and the verses rich in long words are kept for the larger grids at the end. A
// size that no verse fills is followed by the larger ones of the level's stage and then the
// smaller ones; a verse that fills the size without weak forms comes before one that needs them.
// Across the category no word is an answer more than k_maxUsesPerCategory times and no two levels
// have the same answers. Words an editor chose for a verse are taken as they are.
#include "AnswerWordPicker.h"
#include "DifficultyCurve.h"

#include "Game/Puzzle/LetterGrid.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Halvane::Quillory::Content {

struct VerseOffer {
    std::string text;
    std::vector<Candidate> candidates;
    std::optional<std::vector<Candidate>> chosen; // the editor's answers
};

struct PlannedLevel {
    size_t verse = 0; // index into the offers
    Question question;
    LetterGrid grid;
};

class CategoryPlanner {
public:
    // The answers fill at most this share of the grid's cells, which leaves the generator room.
    static constexpr double k_maxDensity = 0.62;
    // Verses are chosen for enough letters to fill this share, a margin over the minimum for
    // answers that share cells.
    static constexpr double k_aimedDensity = 0.4;
    static constexpr size_t k_offeredVerses = 50;
    static constexpr size_t k_keptVerses = 20;

    // The levels in order; skipped(verse, reason) hears of every verse that makes none.
    static std::vector<PlannedLevel>
    Plan(const std::vector<VerseOffer>& verses,
         const std::function<void(size_t verse, const std::string& reason)>& skipped);
};

} // namespace Halvane::Quillory::Content
