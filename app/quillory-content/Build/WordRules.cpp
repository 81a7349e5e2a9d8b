/*
 * Tests words for kinship and against lists of endings, whole words and beginnings. The two list
 * classes sort their lines once, in the constructor, and put both the lines and the words asked
 * about through Lowered, so that the two sides compare in one form. SameStem does no such folding:
 * it compares its arguments letter by letter as they come.
 */
#include "WordRules.h"

#include "Utf8.h"

#include <algorithm>

namespace Halvane::Quillory::Content {
namespace {

std::string Lowered(std::string_view word) {
    return Utf8::ToLower(Utf8::Compose(word));
}

} // namespace

bool WordRules::SameStem(std::string_view a, std::string_view b) {
    const std::u32string x = Utf8::Decode(a);
    const std::u32string y = Utf8::Decode(b);
    // An empty word counts as held by the other, since find succeeds at position 0.
    if (x.find(y) != std::u32string::npos || y.find(x) != std::u32string::npos)
        return true;
    const size_t shorter = std::min(x.size(), y.size());
    const size_t longer = std::max(x.size(), y.size());
    size_t common = 0;
    while (common < shorter && x[common] == y[common])
        ++common;
    // TEMPTATION and TEMPTED share TEMPT: common is 5 and the shorter word has 7 - 5 = 2 letters
    // beyond it, so they match however long the other is.
    if (common >= 4 && shorter - common <= 3)
        return true;
    // GOZO and GOZARA, VIVO and VIVE, ANGRY and ANGER, SEEN and SEETH: a short stem and endings.
    return common == 3 && longer - common <= 3;
}

WordEndings::WordEndings(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const std::string word = Lowered(line);
        if (word.starts_with("-"))
            m_endings.push_back(Utf8::Decode(word.substr(1)));
        else
            m_exceptions.insert(word);
    }
}

bool WordEndings::Matches(std::string_view word) const {
    const std::string lower = Lowered(word);
    if (m_exceptions.contains(lower))
        return false;
    // Decoded so that the two stem letters are counted as code points: an accented letter is
    // several bytes in UTF-8.
    const std::u32string letters = Utf8::Decode(lower);
    return std::any_of(m_endings.begin(), m_endings.end(), [&](const std::u32string& ending) {
        // The ending and at least two letters of a stem before it.
        return letters.size() >= ending.size() + 2 && letters.ends_with(ending);
    });
}

WordList::WordList(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        const std::string word = Lowered(entry);
        if (word.ends_with("*"))
            m_beginnings.push_back(word.substr(0, word.size() - 1));
        else
            m_words.insert(word);
    }
}

bool WordList::Holds(std::string_view word) const {
    const std::string lower = Lowered(word);
    return m_words.contains(lower) ||
           std::any_of(m_beginnings.begin(), m_beginnings.end(),
                       [&](const std::string& beginning) { return lower.starts_with(beginning); });
}

std::vector<std::string> WordList::FoundIn(std::string_view text) const {
    std::vector<std::string> found;
    const std::u32string letters = Utf8::Decode(text);
    for (size_t i = 0; i < letters.size();) {
        if (!Utf8::IsLetter(letters[i])) {
            ++i;
            continue;
        }
        // A combining mark continues a word but cannot begin one. A letter and its separate accent
        // thus stay together, and Holds composes them before it compares.
        size_t end = i;
        while (end < letters.size() &&
               (Utf8::IsLetter(letters[end]) || Utf8::IsCombiningMark(letters[end])))
            ++end;
        const std::string word = Utf8::Encode(letters.substr(i, end - i));
        if (Holds(word))
            found.push_back(word);
        i = end;
    }
    return found;
}

} // namespace Halvane::Quillory::Content
