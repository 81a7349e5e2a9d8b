#pragma once
// The words of a verse that may be hidden, the choice among them, and the verse written as a
// format text with {i} where answer word i stands.
//
// A word of the verse is a candidate when it is a plain run of letters (no apostrophe or hyphen
// inside), is no stop word, stop form or grim word of the language, and normalises to 3 to 12
// letters of the language's alphabet; each spelling counts once, at its first place. The choice
// takes good words before weak forms (WordRules.h), at most one of those, among them the longest
// first, a word the category has already used counting as two letters shorter per use; it never
// takes a word that has the same stem as a word taken (or stands in one group of word forms with
// it: KEEP and KEPT), a word the category has used k_maxUsesPerCategory times, or a word that does
// not fit the grid. The answers keep the order in which they stand in the verse.
#include "LetterNormalizer.h"
#include "WordRules.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Halvane::Quillory::Content {

struct Question {
    std::string formattedQuestion;
    std::vector<std::string> originalWords;
    std::vector<std::string> normalizedWords;
};

// What a language's word lists say of its answers.
struct AnswerRules {
    std::vector<std::string> stopWords; // as written (any case, with accents)
    WordEndings weakForms;              // taken only when the verse offers no better word
    WordEndings stopForms;              // never taken
    WordList grimWords;                 // never taken
    // Groups of words (as written) that are forms of one word.
    std::vector<std::vector<std::string>> wordForms;
};

struct Candidate {
    size_t begin = 0; // code point offsets in the verse
    size_t end = 0;
    std::string original;
    std::string normalized;
    size_t letters = 0;
    bool weak = false;
    size_t formGroup = 0; // the group of word forms it belongs to; 0: none
};

// What one level's grid takes.
struct ChoiceLimits {
    size_t minWords = 3; // more words until the answers hold enough letters
    size_t maxWords = 7;
    size_t longestWord = 12;  // letters of the longest word that fits the grid
    size_t enoughLetters = 0; // no more words once the answers hold this many letters
    size_t mostLetters = 0;   // letters the answers may hold in all
    // How often the category has an answer already; none: never.
    std::function<int(const std::string& normalized)> uses;
    // Words left out of this choice (normalised).
    std::unordered_set<std::string> excluded;
    bool weakForms = true; // whether weak forms may be taken at all
};

class AnswerWordPicker {
public:
    static constexpr size_t k_minWords = 3;
    static constexpr size_t k_maxWords = 10;
    static constexpr size_t k_maxWeakForms = 1;
    static constexpr size_t k_minLetters = 3;
    static constexpr size_t k_maxLetters = 12;

    // Stop words and word forms are compared by their grid letters.
    AnswerWordPicker(LetterNormalizer normalizer, const AnswerRules& rules);

    // Every candidate of the verse, in verse order.
    std::vector<Candidate> Candidates(std::string_view verse) const;

    // The answers chosen within the limits, in verse order (possibly fewer than k_minWords).
    static std::vector<Candidate> Choose(const std::vector<Candidate>& candidates,
                                         const ChoiceLimits& limits);

    // Words an editor chose, found in the verse by their spelling (any case); stop words and
    // weak forms are taken as chosen. Throws std::invalid_argument for a word the verse lacks or
    // whose letters the alphabet cannot write.
    std::vector<Candidate> Find(std::string_view verse,
                                const std::vector<std::string>& words) const;

    static Question MakeQuestion(std::string_view verse, const std::vector<Candidate>& answers);

private:
    // Every plain word of the verse with its grid letters, in verse order.
    std::vector<Candidate> Words(const std::u32string& verse) const;

    LetterNormalizer m_normalizer;
    std::unordered_set<std::string> m_stopWords;
    WordEndings m_weakForms;
    WordEndings m_stopForms;
    WordList m_grimWords;
    std::unordered_map<std::string, size_t> m_formGroups; // normalised word → group (from 1)
};

} // namespace Halvane::Quillory::Content
