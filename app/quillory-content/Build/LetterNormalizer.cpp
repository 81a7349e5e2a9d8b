/*
 * Maps a word onto the alphabet one code point at a time and gives up on the whole word at the
 * first that does not fit. The letter set is filled in the constructor and only read afterwards.
 */
#include "LetterNormalizer.h"

#include "Utf8.h"

#include <utf8proc.h>

namespace Halvane::Quillory::Content {

LetterNormalizer::LetterNormalizer(std::string_view alphabet) {
    for (char32_t letter : Utf8::Decode(alphabet))
        m_letters.insert(letter);
}

std::optional<char32_t> LetterNormalizer::NormalizeLetter(char32_t codePoint) const {
    const char32_t upper = Utf8::ToUpper(codePoint);
    // The alphabet is asked before any accent is stripped: ñ stays Ñ where the alphabet has it and
    // becomes N where it has only N.
    if (m_letters.contains(upper))
        return upper;
    // Otherwise the base letter of the canonical decomposition, when the rest are accents.
    utf8proc_int32_t parts[8];
    int lastBoundClass = 0;
    const auto count = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(upper), parts, 8,
                                               UTF8PROC_DECOMPOSE, &lastBoundClass);
    // One part means there is nothing to strip, and a negative count is an error from utf8proc.
    if (count <= 1 || !m_letters.contains(static_cast<char32_t>(parts[0])))
        return std::nullopt;
    for (utf8proc_ssize_t i = 1; i < count; ++i) {
        if (!Utf8::IsCombiningMark(static_cast<char32_t>(parts[i])))
            return std::nullopt;
    }
    return static_cast<char32_t>(parts[0]);
}

std::optional<std::string> LetterNormalizer::Normalize(std::string_view word) const {
    std::string out;
    // Composing comes first so that N followed by a combining tilde becomes Ñ; otherwise the loop
    // would drop the tilde and leave N.
    for (char32_t codePoint : Utf8::Decode(Utf8::Compose(word))) {
        if (Utf8::IsCombiningMark(codePoint))
            continue; // an accent that has no precomposed letter
        const auto letter = NormalizeLetter(codePoint);
        if (!letter)
            return std::nullopt;
        Utf8::Append(out, *letter);
    }
    // An empty word, or one made of combining marks alone, gives none and not an empty answer.
    if (out.empty())
        return std::nullopt;
    return out;
}

} // namespace Halvane::Quillory::Content
