#pragma once
// Hands a link (a web page, a store page, a "mailto:" e-mail) to the app of the system that
// handles it. Tests install their own opener to see which links were opened.
#include "Engine/Services/Service.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class LinkOpener : public Service<LinkOpener> {
public:
    virtual ~LinkOpener() = default;
    static std::unique_ptr<LinkOpener> CreateDefault();

    // True when the system took the link. Only absolute links ("scheme:...") of the schemes
    // the game uses are handed on; others are logged and refused.
    virtual bool OpenUrl(std::string_view url) = 0;

    static bool IsAbsoluteUrl(std::string_view url);
    // An absolute link whose scheme is http, https or mailto (in any letter case). Links come
    // from a configuration file; any other scheme would hand the system's opener local files,
    // network shares or whatever custom handler is installed.
    static bool IsAllowedUrl(std::string_view url);
    // RFC 3986 data-string escaping, for a part of a link: every byte of the UTF-8 text other
    // than letters, digits, "-", ".", "_", "~" (and the characters in keep) becomes "%" and two
    // upper-case hex digits.
    static std::string EscapeDataString(std::string_view text, std::string_view keep = {});
};

} // namespace Engine
