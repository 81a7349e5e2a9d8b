#pragma once
// Turns a word as written in a verse into the letters of the grid: upper case, accents removed
// unless the accented letter belongs to the language's alphabet (Spanish keeps Ñ), and nothing
// that is not a letter of that alphabet.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Halvane::Quillory::Content {

class LetterNormalizer {
public:
    // alphabet: every letter of the language's grids, upper case (UTF-8).
    explicit LetterNormalizer(std::string_view alphabet);

    // None when the word holds a character that does not map onto the alphabet.
    std::optional<std::string> Normalize(std::string_view word) const;

private:
    std::optional<char32_t> NormalizeLetter(char32_t codePoint) const;

    std::unordered_set<char32_t> m_letters;
};

} // namespace Halvane::Quillory::Content
