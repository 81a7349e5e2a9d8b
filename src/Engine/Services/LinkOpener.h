#pragma once
// Hands a link (a web page, a store page, a "mailto:" e-mail) to the app of the system that
// handles it. Tests install their own opener to see which links were opened.
#include "Engine/Services/Service.h"

#include <memory>
#include <string_view>

namespace Engine {

class LinkOpener : public Service<LinkOpener> {
public:
    virtual ~LinkOpener() = default;
    static std::unique_ptr<LinkOpener> CreateDefault();

    // True when the system took the link. Only absolute links ("scheme:...") are handed on.
    virtual bool OpenUrl(std::string_view url) = 0;

    static bool IsAbsoluteUrl(std::string_view url);
};

} // namespace Engine
