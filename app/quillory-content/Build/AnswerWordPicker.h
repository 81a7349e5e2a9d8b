#pragma once
// Chooses the hidden words of a verse and writes the verse as a format text with {i} where
// answer word i stands.
//
// The rule: a word of the verse is a candidate when it is a plain run of letters (no apostrophe
// or hyphen inside), is not a stop word of the language, and normalises to 3 to 12 letters of
// the language's alphabet. Candidates are ranked longest first (earlier first among equals) and
// taken while no taken word has the same letters, contains it or is contained in it (so that
// one answer never hides inside another on the board). The number taken is half the candidates,
// rounded up, but at least 3 and at most 7; a verse with fewer than 3 candidates has no question.
// The answers keep the order in which they stand in the verse.
#include "LetterNormalizer.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Halvane::Quillory::Content {

struct Question {
    std::string formattedQuestion;
    std::vector<std::string> originalWords;
    std::vector<std::string> normalizedWords;
};

class AnswerWordPicker {
public:
    static constexpr size_t k_minWords = 3;
    static constexpr size_t k_maxWords = 7;
    static constexpr size_t k_minLetters = 3;
    static constexpr size_t k_maxLetters = 12;

    // stopWords as written (any case, with accents); they are compared by their grid letters.
    AnswerWordPicker(LetterNormalizer normalizer, const std::vector<std::string>& stopWords);

    std::optional<Question> Pick(std::string_view verse) const;

private:
    struct Candidate {
        size_t begin = 0; // code point offsets in the verse
        size_t end = 0;
        std::string original;
        std::string normalized;
        size_t letters = 0;
    };

    std::vector<Candidate> Candidates(const std::u32string& verse) const;
    static std::string Format(const std::u32string& verse, const std::vector<Candidate>& answers);

    LetterNormalizer m_normalizer;
    std::unordered_set<std::string> m_stopWords;
};

} // namespace Halvane::Quillory::Content
