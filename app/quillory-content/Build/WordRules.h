#pragma once
// Rules on the answer words that the build follows and the check verifies.
//
// Forms of one stem: two answers of a level must not be forms of one word (DOUBTING and DOUBTS,
// TEMPTATION and TEMPTED, LOVETH and LOVED, GOZARA and GOZO, ANGRY and ANGER). Words count as one
// stem when one holds the other; when they begin with the same four letters or more and the
// shorter has at most three letters beyond them; or when they begin with the same three letters
// and neither has more than three beyond them. The test is on the grid letters and errs towards
// caution (HEAVEN and HEAVY, WORD and WORK count as one).
//
// Lists of words by their endings, as content/weakforms/ and content/stopforms/ write them: the
// archaic verb endings of the older texts ("loveth", "knowest"; "propúsoles") read worse than
// another word of the same verse, and the old future subjunctive ("pidiereis") is no answer at
// all. A line "-eth" is an ending, any other line a word that keeps that ending as an ordinary
// word ("forest"). They are compared in lower case, accents kept.
//
// Lists of words, as content/grimwords/ writes them: "kill" names the word, "destroy*" the word
// and every word that begins with it. Compared in lower case, accents kept.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Halvane::Quillory::Content {

namespace WordRules {

// A word is an answer at most this often in the levels of one category and translation.
constexpr int k_maxUsesPerCategory = 3;

bool SameStem(std::string_view a, std::string_view b);

} // namespace WordRules

class WordEndings {
public:
    WordEndings() = default;
    explicit WordEndings(const std::vector<std::string>& lines);

    bool Matches(std::string_view word) const;

private:
    std::vector<std::u32string> m_endings;
    std::unordered_set<std::string> m_exceptions;
};

class WordList {
public:
    WordList() = default;
    explicit WordList(const std::vector<std::string>& entries);

    bool Holds(std::string_view word) const;
    // The words of the text the list holds, in the text's order, each time it stands there.
    std::vector<std::string> FoundIn(std::string_view text) const;

private:
    std::unordered_set<std::string> m_words;
    std::vector<std::string> m_beginnings;
};

} // namespace Halvane::Quillory::Content
