#pragma once
// Measures for comparing pictures as a person glancing at them would: at thumbnail size, where
// grain and fine detail no longer count and the scene's layout and colours do.
#include "Media/Picture.h"

namespace Quillory::ContentMedia {

// The picture scaled to width x height, each new pixel the mean of the old ones it covers.
Picture Reduced(const Picture& picture, int width, int height);

// The mean absolute difference of all channels of all pixels of two pictures of one size, in
// levels (0 .. 255).
double MeanDifference(const Picture& a, const Picture& b);

// The mean absolute difference of all channels of two pictures reduced to 32 x 32, in levels
// (0 .. 255). Pictures of any sizes can be compared. Two renders of one scene with different
// grain give about 0; a scene with the same layout in another light gives 10 or more; another
// landscape, 20 and more.
double VisibleDifference(const Picture& a, const Picture& b);

// Pictures that differ at least this much are told apart at a glance.
inline constexpr double k_visiblyDifferent = 12.0;

// The average hash of a picture: its brightness at 8 x 8, each bit set where a cell is brighter
// than the mean of the cells (row by row from the top left, the first cell in the lowest bit).
// Pictures whose hashes differ in fewer than k_nearIdenticalBits bits look alike.
uint64_t AverageHash(const Picture& picture);
int HashDistance(uint64_t a, uint64_t b);
inline constexpr int k_nearIdenticalBits = 8;

} // namespace Quillory::ContentMedia
