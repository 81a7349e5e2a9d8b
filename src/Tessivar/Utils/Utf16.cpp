/*
 * Converts between UTF-8 and UTF-16 and finds the first malformed UTF-8 sequence. Decoding goes
 * through one strict step that yields a code point or none and reports how many bytes it took, so
 * the conversion and the check agree on what is malformed. Neither conversion rejects its input:
 * each malformed sequence or unpaired surrogate becomes one U+FFFD.
 */
#include "Tessivar/Utils/Utf16.h"

#include <optional>

namespace Tessivar::Utils {

namespace {

constexpr char32_t k_replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

void AppendUtf16(std::u16string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out.push_back(char16_t(codePoint));
        return;
    }
    // The 20 bits left after the subtraction are split into two halves of ten: U+1F600 leaves
    // 0xF600 and gives D83D DE00.
    codePoint -= 0x10000;
    out.push_back(char16_t(0xD800 + (codePoint >> 10)));
    out.push_back(char16_t(0xDC00 + (codePoint & 0x3FF)));
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(char(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(char(0xC0 | (codePoint >> 6)));
        out.push_back(char(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        // U+20AC takes this three-byte form and gives E2 82 AC.
        out.push_back(char(0xE0 | (codePoint >> 12)));
        out.push_back(char(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(char(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (codePoint >> 18)));
        out.push_back(char(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(char(0x80 | (codePoint & 0x3F)));
    }
}

// The code point that starts at byte i, or none for a byte that starts no valid sequence;
// length is the number of bytes taken either way (at least one).
std::optional<char32_t> DecodeAt(std::string_view text, std::size_t i, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    length = 1;
    std::size_t expected = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if (lead < 0x80)
        return lead;
    // C0 and C1 could only start overlong forms, and F5 upward only values past U+10FFFF, so they
    // are refused as leads.
    if (lead >= 0xC2 && lead <= 0xDF)
        expected = 2, codePoint = lead & 0x1F, smallest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        expected = 3, codePoint = lead & 0x0F, smallest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        expected = 4, codePoint = lead & 0x07, smallest = 0x10000;
    else
        return std::nullopt;
    // Stops before the first byte that does not continue the sequence, so E2 82 41 takes two bytes
    // and the letter 41 is decoded next.
    while (length < expected && i + length < text.size() &&
           IsContinuation(static_cast<unsigned char>(text[i + length]))) {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + length]) & 0x3F);
        ++length;
    }
    // The lead byte alone lets through overlong forms such as E0 80 AF, which decodes to 2F, below
    // 0x800.
    const bool valid = length == expected && codePoint >= smallest && codePoint <= 0x10FFFF &&
                       !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
    return valid ? std::optional(codePoint) : std::nullopt;
}

} // namespace

std::u16string Utf16::FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for any input, since no sequence gives more units than it has bytes.
    out.reserve(text.size());
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); i += length)
        AppendUtf16(out, DecodeAt(text, i, length).value_or(k_replacement));
    return out;
}

std::optional<std::size_t> Utf16::FirstInvalidUtf8(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); i += length)
        if (!DecodeAt(text, i, length))
            return i;
    return std::nullopt;
}

std::string Utf16::ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // The low half was used up with the high one: D83D DE00 has become U+1F600.
            ++i;
        } else {
            AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? k_replacement : unit);
        }
    }
    return out;
}

} // namespace Tessivar::Utils
