#pragma once
// Copies of pictures: the gallery save and the share encode a copy of their own, so the shown
// picture is never touched while they work on it.
#include "Engine/Render/Texture.h"

#include <memory>

namespace Tessivar::ImageRequester {

class Texture2DHelper {
public:
    // A copy of source's pixels; none when there is no source or the copy cannot be made.
    // Every picture of the engine stays readable, so isReadable changes nothing here.
    static std::shared_ptr<Engine::Texture> DuplicateTexture(const Engine::Texture* source,
                                                             bool isReadable);
};

} // namespace Tessivar::ImageRequester
