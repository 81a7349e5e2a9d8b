/*
 * Shrinks pictures by averaging blocks of pixels and builds two comparisons on that: a mean
 * difference in levels and a 64-bit brightness hash. VisibleDifference and AverageHash both go
 * through Reduced first, so pictures of different sizes become grids of one size, while
 * MeanDifference insists on equal sizes. Nothing is kept between calls, and sizes that do not fit
 * are reported with std::invalid_argument.
 */
#include "Media/PictureMeasures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace Quillory::ContentMedia {

Picture Reduced(const Picture& picture, int width, int height) {
    if (picture.width <= 0 || picture.height <= 0 || width <= 0 || height <= 0) {
        throw std::invalid_argument("only pictures with pixels can be reduced");
    }
    Picture out;
    out.width = width;
    out.height = height;
    out.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const int fromY = y * picture.height / height;
        // A cell ends where the next one starts, so shrinking counts each source row once. When
        // enlarging, 2 rows to 4 give fromY 0, 0, 1, 1, and the max keeps every cell at least one
        // row tall, so count cannot be zero.
        const int toY = std::max(fromY + 1, (y + 1) * picture.height / height);
        for (int x = 0; x < width; ++x) {
            const int fromX = x * picture.width / width;
            const int toX = std::max(fromX + 1, (x + 1) * picture.width / width);
            double sum[3] = {0, 0, 0};
            for (int sy = fromY; sy < toY; ++sy) {
                for (int sx = fromX; sx < toX; ++sx) {
                    const uint8_t* pixel = picture.Pixel(sx, sy);
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += pixel[c];
                    }
                }
            }
            const double count = static_cast<double>((toY - fromY) * (toX - fromX));
            for (int c = 0; c < 3; ++c) {
                out.rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c] =
                    static_cast<uint8_t>(std::lround(sum[c] / count));
            }
        }
    }
    return out;
}

double MeanDifference(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height) {
        throw std::invalid_argument("pixel by pixel, only pictures of one size compare");
    }
    double sum = 0.0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i) {
        sum += std::abs(static_cast<int>(a.rgb[i]) - static_cast<int>(b.rgb[i]));
    }
    return sum / static_cast<double>(a.rgb.size());
}

double VisibleDifference(const Picture& a, const Picture& b) {
    constexpr int size = 32;
    return MeanDifference(Reduced(a, size, size), Reduced(b, size, size));
}

uint64_t AverageHash(const Picture& picture) {
    const Picture cells = Reduced(picture, 8, 8);
    double brightness[64];
    double mean = 0.0;
    for (int i = 0; i < 64; ++i) {
        const uint8_t* rgb = &cells.rgb[static_cast<std::size_t>(i) * 3];
        brightness[i] = 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2];
        mean += brightness[i] / 64.0;
    }
    uint64_t hash = 0;
    for (int i = 0; i < 64; ++i) {
        if (brightness[i] > mean) {
            hash |= uint64_t{1} << i;
        }
    }
    return hash;
}

int HashDistance(uint64_t a, uint64_t b) {
    // XOR leaves a one wherever the hashes disagree: 0b1100 and 0b1010 are 2 apart.
    return std::popcount(a ^ b);
}

} // namespace Quillory::ContentMedia
