#include "LevelBuilder.h"

#include "Utf8.h"

#include "Game/Gameplay/WordSearchGenerator.h"

#include <algorithm>
#include <cmath>

namespace Halvane::Quillory::Content {

int LevelBuilder::Score(size_t answerCount) {
    return 10 +
           2 * (static_cast<int>(answerCount) - static_cast<int>(AnswerWordPicker::k_minWords));
}

int LevelBuilder::MinimumGridSize(const std::vector<std::string>& normalizedWords) {
    size_t letters = 0;
    size_t longest = 0;
    for (const std::string& word : normalizedWords) {
        const size_t length = Utf8::Decode(word).size();
        letters += length;
        longest = std::max(longest, length);
    }
    const int roomy = static_cast<int>(std::ceil(std::sqrt(2.0 * static_cast<double>(letters))));
    return std::max({k_smallestGrid, roomy, static_cast<int>(longest) + 1});
}

std::optional<LevelAsset> LevelBuilder::Build(const Question& question, LevelInfo info) {
    auto grid = WordSearchGenerator::GenerateCore(MinimumGridSize(question.normalizedWords),
                                                  question.normalizedWords);
    if (!grid)
        return std::nullopt;
    info.FormattedQuestion = question.formattedQuestion;
    info.AnswerWordListOrginal = question.originalWords;
    info.AnswerWordListNormalized = question.normalizedWords;
    info.Score = Score(question.normalizedWords.size());
    return LevelAsset(std::move(info), std::move(*grid));
}

} // namespace Halvane::Quillory::Content
