#pragma once
// The pictures of one set (the levels of a category) told apart: each picture may take one of a
// few seeds, and the one chosen is the first whose scene shows a thing its verse names (when the
// verse names one), whose time of day the set has not yet had its share of (days about half,
// dusks a third, nights a fifth) and whose average hash differs from that of every picture
// chosen before it by k_aimedBits or more; else the one that comes nearest, in that order.
#include "Media/Motif.h"
#include "Media/PictureTheme.h"

#include <cstdint>
#include <vector>

namespace Quillory::ContentMedia {

struct PicturePlan {
    uint32_t seed = 0;
    std::vector<Motif> motifs; // what the verse calls up, most telling first
    std::vector<Motif> named;  // the things its texts name
};

// Tries this many seeds per picture at most.
inline constexpr int k_seedsPerPicture = 48;
// The choice aims this far above k_nearIdenticalBits: sketches and the finished pictures
// (larger, and stored as JPEG) differ a little.
inline constexpr int k_aimedBits = 12;

// Replaces the seed of every plan, in order, by the chosen one; the first plan keeps its own
// when it shows a named thing. The same plans always give the same seeds.
void SetApart(const PictureTheme& theme, std::vector<PicturePlan>& plans);

} // namespace Quillory::ContentMedia
