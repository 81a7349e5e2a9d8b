/*
 * Judges a text by one code point at each end, once the opening or closing marks there are passed
 * over; white space is not skipped.
 */
#include "SentenceRules.h"

#include "Utf8.h"

namespace Halvane::Quillory::Content::SentenceRules {
namespace {

constexpr std::u32string_view k_openingMarks = U"¿¡“‘\"'([«";
constexpr std::u32string_view k_closingMarks = U"”’\"')]»";
constexpr std::u32string_view k_sentenceEnds = U".!?…";

} // namespace

bool StartsSentence(std::string_view text) {
    for (char32_t c : Utf8::Decode(text)) {
        if (k_openingMarks.find(c) != std::u32string_view::npos)
            continue;
        // A digit is no capital, so a text that opens with a number does not start a sentence.
        return Utf8::IsUpper(c);
    }
    return false;
}

bool EndsSentence(std::string_view text) {
    const std::u32string decoded = Utf8::Decode(text);
    for (auto c = decoded.rbegin(); c != decoded.rend(); ++c) {
        if (k_closingMarks.find(*c) != std::u32string_view::npos)
            continue;
        return k_sentenceEnds.find(*c) != std::u32string_view::npos;
    }
    // Reached when the text is empty or holds closing marks alone.
    return false;
}

} // namespace Halvane::Quillory::Content::SentenceRules
