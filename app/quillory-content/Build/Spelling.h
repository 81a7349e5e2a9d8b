#pragma once
// The spelling of an older text brought up to date where only the orthography changed, as later
// editions did (content/spelling.tsv: translation, old spelling, new spelling): the Spanish text
// of 1909 writes the preposition "á" and the conjunctions "é" and "ó" with an accent, and
// "fué", "dió", "vió"; the modern spelling drops it. Whole words only; a capital stays a capital.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Halvane::Quillory::Content {

struct SpellingSource {
    std::string translation;
    std::string old;
    std::string modern;
};

class Spelling {
public:
    Spelling() = default;
    // The rules of one translation.
    Spelling(const std::vector<SpellingSource>& rules, const std::string& translation);

    std::string Modernize(std::string_view text) const;
    // The old spellings that stand in the text, once each.
    std::vector<std::string> OldSpellingsIn(std::string_view text) const;

private:
    std::map<std::u32string, std::u32string> m_words; // old → new, in lower case
};

} // namespace Halvane::Quillory::Content
