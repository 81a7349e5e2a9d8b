/*
 * Passes a link on to SDL after two checks, first that it is an absolute URL and then that it is
 * an allowed one; a refusal or a failure is logged and returns false.
 */
#include "Engine/Services/Desktop/SdlLinkOpener.h"

#include "Engine/Core/Log.h"

#include <SDL.h>

#include <string>

namespace Engine {

std::unique_ptr<LinkOpener> LinkOpener::CreateDefault() {
    return std::make_unique<SdlLinkOpener>();
}

bool SdlLinkOpener::OpenUrl(std::string_view url) {
    if (!IsAbsoluteUrl(url)) {
        Log::Warning("Not a link, not opened: " + std::string(url));
        return false;
    }
    if (!IsAllowedUrl(url)) {
        Log::Warning("Not opened, only http, https and mailto links are: " + std::string(url));
        return false;
    }
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning(std::string("Could not open the link: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
