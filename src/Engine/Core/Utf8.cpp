/*
 * Checks and decodes UTF-8 byte by byte: the whole-text check steps ahead by each length the
 * validator returns, and the decoder trusts such a length without checking again.
 */
#include "Engine/Core/Utf8.h"

namespace Engine {

std::size_t Utf8::SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Read before any bounds check, so at must be below text.size().
    unsigned char lead = byte(at);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    unsigned char second = length > 1 ? byte(at + 1) : 0;
    // The second byte alone settles these: ED A0 would begin U+D800, F4 90 U+110000.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

char32_t Utf8::CodePoint(std::string_view text, std::size_t at, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The mask keeps the lead's payload bits: E2 82 AC gives 2, then 0x82, then 0x20AC. Length 1
    // is separate because 0x7F >> 1 would cut bit 6 from ASCII.
    char32_t code = length == 1 ? byte(at) : byte(at) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (byte(at + i) & 0x3F);
    return code;
}

bool Utf8::IsWellFormed(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = SequenceLength(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

} // namespace Engine
