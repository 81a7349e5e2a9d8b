#pragma once
// Makes the grid and the level record of one chosen set of answers.
//
// Grid: the game's word-search generator places the words at exactly the size asked for. It
// lays the first word vertically, the second horizontally and the third diagonally, so the
// words go to it longest first with the shortest as the diagonal one, which keeps grids small.
// Each run is looked at in the eight orientations of the square (turned and mirrored grids
// hold the same words, read in other directions); of the first k_choices that lie as the
// level's profile allows and fill at least a third of the cells, the most evenly spread wins.
//
// Score: 10 points for a level of three answers and 2 more for every further answer, so that a
// longer search pays more.
#include "AnswerWordPicker.h"
#include "DifficultyCurve.h"

#include "Game/Puzzle/LevelAsset.h"

#include <optional>

namespace Halvane::Quillory::Content {

class LevelBuilder {
public:
    static constexpr int k_runs = 300;
    static constexpr int k_choices = 6;
    // Attempts of one generator run: a roomy grid is solved in far fewer, and a run that needs
    // more is better given up for the next one.
    static constexpr int k_attemptsPerRun = 20000;

    static int Score(size_t answerCount);

    // The grid with the words (normalised) in their own order, free cells left as '@'.
    static std::optional<LetterGrid> MakeGrid(const std::vector<std::string>& words, int size,
                                              const LevelProfile& profile);

    // One of the eight orientations of the square (0 leaves the grid as it is).
    static LetterGrid Orient(const LetterGrid& grid, int orientation);

    // info carries the level's identity; its question, answer and score fields are filled here.
    static LevelAsset Make(const Question& question, LevelInfo info, LetterGrid grid);
};

} // namespace Halvane::Quillory::Content
