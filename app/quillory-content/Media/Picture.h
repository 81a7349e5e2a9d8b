#pragma once
// An 8-bit RGB picture as the renderer produces it and the encoders consume it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quillory::ContentMedia {

struct Picture {
    int width = 0;
    int height = 0;
    // Rows top to bottom, three bytes (red, green, blue) per pixel, no padding.
    std::vector<uint8_t> rgb;

    const uint8_t* Pixel(int x, int y) const {
        return rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
    }
};

} // namespace Quillory::ContentMedia
