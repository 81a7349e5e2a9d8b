/*
 * Escapes text byte by byte, so a UTF-8 character of several bytes becomes several escapes.
 */
#include "Engine/Services/PercentEncoding.h"

namespace Engine {

std::string PercentEncode(std::string_view text, std::string_view alsoKept) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    // Unsigned, so that c >> 4 stays within 0 to 15 for bytes from 0x80 up.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved || alsoKept.find(char(c)) != std::string_view::npos) {
            encoded += char(c);
        } else {
            encoded += '%';
            // The high half comes first: byte 0xC3 gives "C3".
            encoded += digits[c >> 4];
            encoded += digits[c & 0xF];
        }
    }
    return encoded;
}

} // namespace Engine
