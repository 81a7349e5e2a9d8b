#include "WordMeaning.h"

#include "Utf8.h"

namespace Halvane::Quillory::Content {

const std::string& WordInVerse::At(long offset) const {
    static const std::string k_none;
    const long at = static_cast<long>(index) + offset;
    return at < 0 || at >= static_cast<long>(words.size()) ? k_none
                                                           : words[static_cast<size_t>(at)];
}

WordInVerse WordInVerse::Of(const std::string& verse, const std::string& word) {
    WordInVerse use;
    std::string current;
    for (char32_t c : Utf8::Decode(verse + " ")) {
        if (Utf8::IsLetter(c) || Utf8::IsCombiningMark(c)) {
            Utf8::Append(current, Utf8::ToLower(c));
        } else if (!current.empty()) {
            use.words.push_back(std::move(current));
            current.clear();
        }
    }
    const std::string lower = Utf8::ToLower(word);
    for (size_t i = 0; i < use.words.size(); ++i) {
        if (use.words[i] == lower) {
            use.index = i;
            break;
        }
    }
    return use;
}

} // namespace Halvane::Quillory::Content
