#pragma once
// Makes the level record of one verse: its question and answers, its grid, its score.
//
// Score: 10 points for a level of three answers and 2 more for every further answer, so that a
// longer search pays more. Grid: at least 6 wide and at least the square root of twice the
// answers' letters (about half the cells hold answer letters), so the generator finds a grid at
// once instead of searching a tight one; it grows the grid further where the words need it.
#include "AnswerWordPicker.h"

#include "Game/Gameplay/LevelAsset.h"

#include <optional>

namespace Halvane::Quillory::Content {

class LevelBuilder {
public:
    static constexpr int k_smallestGrid = 6;

    static int Score(size_t answerCount);
    static int MinimumGridSize(const std::vector<std::string>& normalizedWords);

    // The level with its grid, free cells left as '@'; none when no grid could be made.
    // info carries the level's identity; its question and answer fields are filled here.
    static std::optional<LevelAsset> Build(const Question& question, LevelInfo info);
};

} // namespace Halvane::Quillory::Content
