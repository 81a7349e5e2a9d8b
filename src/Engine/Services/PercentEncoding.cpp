/*
 * Converts between raw bytes and their %XX form one byte at a time, so a multi-byte UTF-8
 * character becomes several escapes, and decoded bytes are not checked for valid UTF-8.
 */
#include "Engine/Services/PercentEncoding.h"

namespace Engine {

std::string PercentEncode(std::string_view text, std::string_view alsoKept) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    // Unsigned, so that bytes from 0x80 up still give digit indexes of 0 to 15 below.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved || alsoKept.find(char(c)) != std::string_view::npos) {
            encoded += char(c);
        } else {
            encoded += '%';
            // High half first: "/" is 0x2F and becomes "%2F".
            encoded += digits[c >> 4];
            encoded += digits[c & 0xF];
        }
    }
    return encoded;
}

std::optional<std::string> PercentDecode(std::string_view text, bool plusIsSpace) {
    auto digit = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    };
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // Both digits must lie inside the text, so a trailing "%4" fails without reading past
            // the end.
            int high = i + 2 < text.size() ? digit(text[i + 1]) : -1;
            int low = high >= 0 ? digit(text[i + 2]) : -1;
            if (low < 0)
                return std::nullopt;
            decoded += char(high * 16 + low);
            // The loop's own step passes the third character.
            i += 2;
        } else {
            // An escaped "%2B" takes the other branch and stays a plus.
            decoded += plusIsSpace && text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

} // namespace Engine
