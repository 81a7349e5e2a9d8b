#pragma once
// Makes the level record of one verse: its question and answers, its grid, its score.
//
// Score: 10 points for a level of three answers and 2 more for every further answer, so that a
// longer search pays more. Grid: at least 6 wide, one wider than the longest answer, and at
// least the square root of twice the answers' letters (about half the cells hold answer
// letters). A tight grid costs the generator an exhaustive search for every failed try (a word
// as long as the grid has only a few places, the diagonal one above all); a roomy one is found
// at once. The generator grows the grid further where the words need it.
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
