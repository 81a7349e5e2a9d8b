/*
 * Moves text between the program and the system clipboard through SDL, returning plain copies to
 * the caller.
 */
#include "Engine/Services/Desktop/SdlClipboard.h"

#include "Engine/Core/Log.h"

#include <SDL.h>

namespace Engine {

std::unique_ptr<Clipboard> Clipboard::CreateDefault() {
    return std::make_unique<SdlClipboard>();
}

bool SdlClipboard::SetText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        Log::Warning(std::string("Could not copy to the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlClipboard::Text() const {
    char* text = SDL_GetClipboardText();
    // SDL's buffer is copied before it is freed, and null reads as empty text.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

} // namespace Engine
