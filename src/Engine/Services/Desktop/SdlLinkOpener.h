#pragma once
// Opens links with SDL_OpenURL (xdg-open on Linux desktops).
#include "Engine/Services/LinkOpener.h"

namespace Engine {

class SdlLinkOpener : public LinkOpener {
public:
    bool OpenUrl(std::string_view url) override;
};

} // namespace Engine
