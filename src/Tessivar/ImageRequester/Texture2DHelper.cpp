/*
 * Copies a texture's pixels into a newly created one of the same size.
 */
#include "Tessivar/ImageRequester/Texture2DHelper.h"

#include <algorithm>

namespace Tessivar::ImageRequester {

std::shared_ptr<Engine::Texture> Texture2DHelper::DuplicateTexture(const Engine::Texture* source,
                                                                   bool) {
    if (!source)
        return nullptr;
    auto copy = Engine::Texture::Create(source->Width(), source->Height());
    if (!copy)
        return nullptr;
    // Copied row by row because the two pitches may differ from the width and from each other:
    // with a width of 100 and a pitch of 128, row 2 starts at pixel 256.
    for (int y = 0; y < source->Height(); ++y) {
        const std::uint32_t* from = source->Pixels() + std::size_t(y) * source->PitchInPixels();
        std::copy(from, from + source->Width(),
                  copy->Pixels() + std::size_t(y) * copy->PitchInPixels());
    }
    copy->MarkChanged();
    return copy;
}

} // namespace Tessivar::ImageRequester
