/*
 * Splits a verse into lower-case words, finds one of them and gives access to its neighbours by
 * distance. Of builds the word list and index that At reads.
 */
#include "WordMeaning.h"

#include "Utf8.h"

namespace Halvane::Quillory::Content {

const std::string& WordInVerse::At(long offset) const {
    // Static, so the returned reference outlives the call.
    static const std::string k_none;
    const long at = static_cast<long>(index) + offset;
    return at < 0 || at >= static_cast<long>(words.size()) ? k_none
                                                           : words[static_cast<size_t>(at)];
}

WordInVerse WordInVerse::Of(const std::string& verse, const std::string& word) {
    WordInVerse use;
    std::string current;
    bool sentenceStart = true, capital = false;
    std::vector<bool> names;
    // The added space ends a word that closes the verse.
    for (char32_t c : Utf8::Decode(verse + " ")) {
        if (Utf8::IsLetter(c) || Utf8::IsCombiningMark(c)) {
            if (current.empty())
                capital = Utf8::IsUpper(c);
            Utf8::Append(current, Utf8::ToLower(c));
            continue;
        }
        if (!current.empty()) {
            // A capital right after a sentence mark or opening quote proves nothing.
            names.push_back(capital && !sentenceStart);
            use.words.push_back(std::move(current));
            current.clear();
            sentenceStart = false;
        }
        if (c == U'.' || c == U'!' || c == U'?' || c == U':' || c == U';' || c == U'¿' ||
            c == U'¡' || c == U'“' || c == U'‘' || c == U'"')
            sentenceStart = true;
    }
    // The first occurrence counts; without one, index stays 0 and name false.
    const std::string lower = Utf8::ToLower(word);
    for (size_t i = 0; i < use.words.size(); ++i) {
        if (use.words[i] == lower) {
            use.index = i;
            use.name = names[i];
            break;
        }
    }
    return use;
}

} // namespace Halvane::Quillory::Content
