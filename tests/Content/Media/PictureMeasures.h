#pragma once
// Measures for comparing rendered pictures.
#include "Media/Picture.h"

#include <cstdlib>

namespace PictureMeasures {

// The mean absolute difference of all channels of all pixels, in levels (0 .. 255).
inline double MeanDifference(const Quillory::ContentMedia::Picture& a,
                             const Quillory::ContentMedia::Picture& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i) {
        sum += std::abs(static_cast<int>(a.rgb[i]) - static_cast<int>(b.rgb[i]));
    }
    return sum / static_cast<double>(a.rgb.size());
}

} // namespace PictureMeasures
