/*
 * Compares answer words by stem, and finds words with a listed weak ending. WeakForms normalises
 * its list and the tested word alike, so accents and case match however they were typed.
 */
#include "WordRules.h"

#include "Utf8.h"

#include <algorithm>

namespace Halvane::Quillory::Content {

bool WordRules::SameStem(std::string_view a, std::string_view b) {
    const std::u32string x = Utf8::Decode(a);
    const std::u32string y = Utf8::Decode(b);
    // An empty word is found in every other and so counts as the same stem.
    if (x.find(y) != std::u32string::npos || y.find(x) != std::u32string::npos)
        return true;
    const size_t shorter = std::min(x.size(), y.size());
    size_t common = 0;
    while (common < shorter && x[common] == y[common])
        ++common;
    // TEMPTATION and TEMPTED share five letters, and the shorter has two left.
    if (common >= 4 && shorter - common <= 3)
        return true;
    // SEEN and SEETH: three letters in common, then endings of a verb.
    auto isEnding = [&](const std::u32string& word) {
        const std::u32string_view rest = std::u32string_view(word).substr(common);
        return rest.empty() || rest == U"S" || rest == U"D" || rest == U"N" || rest == U"TH" ||
               rest == U"ST";
    };
    return common == 3 && isEnding(x) && isEnding(y);
}

WeakForms::WeakForms(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const std::string word = Utf8::ToLower(Utf8::Compose(line));
        // A lone "-" would be an empty ending, which fits any word of two letters or more.
        if (word.starts_with("-"))
            m_endings.push_back(Utf8::Decode(word.substr(1)));
        else
            m_exceptions.insert(word);
    }
}

bool WeakForms::IsWeak(std::string_view word) const {
    const std::string lower = Utf8::ToLower(Utf8::Compose(word));
    // Exceptions come first, as they carry a listed ending themselves.
    if (m_exceptions.contains(lower))
        return false;
    const std::u32string letters = Utf8::Decode(lower);
    return std::any_of(m_endings.begin(), m_endings.end(), [&](const std::u32string& ending) {
        // The ending and at least two letters of a stem before it.
        return letters.size() >= ending.size() + 2 && letters.ends_with(ending);
    });
}

} // namespace Halvane::Quillory::Content
