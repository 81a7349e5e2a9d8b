#pragma once
// Paints calm procedural landscapes: a sky with its sun or moon, ridges of land one behind the
// other, water, trees, stars, birds and leaves, each picture fixed by a theme and a seed.
#include "Media/Picture.h"
#include "Media/PictureTheme.h"

#include <cstdint>

namespace Quillory::ContentMedia {

// The same theme, seed and size always give the same pixels; different seeds give visibly
// different scenes. The scene scales with the size, so a smaller picture looks like a reduced
// copy of a larger one. Throws std::invalid_argument unless width and height are positive.
Picture RenderPicture(const PictureTheme& theme, uint32_t seed, int width, int height);

} // namespace Quillory::ContentMedia
