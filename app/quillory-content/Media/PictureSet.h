#pragma once
// The pictures of one set (the levels of a category) told apart: each picture may take one of a
// few seeds, and the one chosen is the first whose picture differs visibly from every picture
// chosen before it, or else the one that differs most.
#include "Media/Motif.h"
#include "Media/PictureTheme.h"

#include <cstdint>
#include <vector>

namespace Quillory::ContentMedia {

struct PicturePlan {
    uint32_t seed = 0;
    std::vector<Motif> motifs;
};

// Tries this many seeds per picture at most.
inline constexpr int k_seedsPerPicture = 48;

// Replaces the seed of every plan, in order, by the chosen one; the first plan keeps its own.
// The same plans always give the same seeds.
void SetApart(const PictureTheme& theme, std::vector<PicturePlan>& plans);

} // namespace Quillory::ContentMedia
