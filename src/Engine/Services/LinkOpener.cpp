/*
 * Judges links by their scheme and escapes text that goes into them, the escaping itself being
 * left to PercentEncode.
 */
#include "Engine/Services/LinkOpener.h"

#include "Engine/Services/PercentEncoding.h"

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
    // The whole link is scanned, not just the scheme, so a line break after the colon is refused
    // too.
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
    return PercentEncode(text, keep);
}

} // namespace Engine
