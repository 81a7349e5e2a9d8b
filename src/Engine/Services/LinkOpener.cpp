#include "Engine/Services/LinkOpener.h"

#include <cctype>
#include <string>

namespace Engine {

bool LinkOpener::IsAbsoluteUrl(std::string_view url) {
    // scheme = letter *( letter / digit / "+" / "-" / "." ), then ":" (RFC 3986). Anything else
    // could reach the system's opener as a file name or an option.
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 ||
        !std::isalpha(static_cast<unsigned char>(url[0])))
        return false;
    for (char c : url.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return false;
    for (char c : url)
        if (std::iscntrl(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool LinkOpener::IsAllowedUrl(std::string_view url) {
    if (!IsAbsoluteUrl(url))
        return false;
    std::string scheme(url.substr(0, url.find(':')));
    for (char& c : scheme)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

std::string LinkOpener::EscapeDataString(std::string_view text, std::string_view keep) {
    static constexpr char k_hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size() * 3);
    for (unsigned char c : text) {
        // ASCII ranges, not isalnum: the bytes of other letters are escaped whatever the locale.
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~' || keep.find(char(c)) != std::string_view::npos;
        if (unreserved) {
            escaped += char(c);
        } else {
            escaped += '%';
            escaped += k_hex[c >> 4];
            escaped += k_hex[c & 0xF];
        }
    }
    return escaped;
}

} // namespace Engine
