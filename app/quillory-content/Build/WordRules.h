#pragma once
// Rules on the answer words that the build follows and the check verifies.
//
// Forms of one stem: two answers of a level must not be forms of one word (DOUBTING and DOUBTS,
// TEMPTATION and TEMPTED, LOVETH and LOVED). Words count as one stem when one holds the other,
// or when they begin with the same four letters or more and the shorter has at most three
// letters beyond them (or with three, then verb endings: SEEN, SEETH). The test is on the grid
// letters and errs towards caution (HEAVEN and HEAVY count as one).
//
// Weak forms: the archaic verb endings of the older texts ("loveth", "knowest"; "quisiereis",
// "propúsoles") read worse than another word of the same verse. A language lists them in
// content/weakforms/<language>.txt: "-eth" is an ending, any other line a word that keeps its
// ending as an ordinary word ("forest"). They are compared in lower case, accents kept.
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

class WeakForms {
public:
    WeakForms() = default;
    explicit WeakForms(const std::vector<std::string>& lines);

    bool IsWeak(std::string_view word) const;

private:
    std::vector<std::u32string> m_endings;
    std::unordered_set<std::string> m_exceptions;
};

} // namespace Halvane::Quillory::Content
