#pragma once
// Makes the levels of one category in one translation along the difficulty curve: it orders the
// verses, chooses each one's answers and grid size, and keeps the category's word rules.
//
// Level after level, the curve names a grid size; the level takes it if it is the previous
// level's or one more, else the nearer of the two, and stays at the previous size only while
// that has not held for DifficultyCurve::k_longestRun levels. Of the verses left, the one with
// the fewest letters to offer that fills a grid of that size with as many words as the size
// holds is taken, so the verses rich in long words are kept for the larger grids at the end; a
// verse that fills it without weak forms comes before one that needs them. Across the category
// no word is an answer more than k_maxUsesPerCategory times and no two levels have the same
// answers. Words an editor chose for a verse are taken as they are. The verses are taken in their
// file's order, but none that fills only grids the climb already has enough verses for: at most
// DifficultyCurve::k_longestRun verses for each size up to its own, so that a category holds at
// most k_longestRun levels of each size.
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

    // The levels in order; skipped(verse, reason) hears of every verse that makes none.
    static std::vector<PlannedLevel>
    Plan(const std::vector<VerseOffer>& verses,
         const std::function<void(size_t verse, const std::string& reason)>& skipped);
};

} // namespace Halvane::Quillory::Content
