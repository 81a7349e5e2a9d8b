/*
 * Lists the extensions sounds are shipped with; the array is static because the span only points
 * at it.
 */
#include "Engine/Services/AudioClip.h"

#include <array>

namespace Engine {

std::span<const std::string_view> ResourceLoader<AudioClip>::Extensions() {
    static constexpr std::array<std::string_view, 2> extensions{".wav", ".ogg"};
    return extensions;
}

} // namespace Engine
