#pragma once
// Paints calm procedural landscapes: a sky with its sun or moon, ridges of land one behind the
// other, water, trees, stars, birds and leaves, each picture fixed by a theme and a seed, and
// the things a verse speaks of (its motifs) in it.
#include "Media/Motif.h"
#include "Media/Picture.h"
#include "Media/PictureTheme.h"
#include "Media/Scenery.h"

#include <cstdint>
#include <span>

namespace Quillory::ContentMedia {

// The same theme, seed and size always give the same pixels; different seeds give visibly
// different scenes. The scene scales with the size, so a smaller picture looks like a reduced
// copy of a larger one. Throws std::invalid_argument unless width and height are positive.
Picture RenderPicture(const PictureTheme& theme, uint32_t seed, int width, int height,
                      std::span<const Motif> motifs = {});

// Paints a composed scene (see Scenery.h); the same rules for the size.
Picture PaintScenery(const Scenery& scene, int width, int height);

} // namespace Quillory::ContentMedia
