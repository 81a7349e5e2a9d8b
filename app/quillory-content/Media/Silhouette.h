#pragma once
// The outline of a drawing as a flat shape: what an SVG file of Debian's public-domain clip art
// (openclipart-svg) covers, rendered once with librsvg and cropped to the artwork, so that a
// scene paints it in its own colours as a silhouette at any size.
#include <cstdint>
#include <string_view>
#include <vector>

namespace Quillory::ContentMedia {

class Silhouette {
public:
    // The drawing rendered at this many pixels on the longer side of its page.
    static constexpr int k_resolution = 768;

    // The silhouette of a file under the clip art folder ("animals/mammals/contour_camel.svg"),
    // loaded once for the whole process from any thread. Throws std::runtime_error when the file
    // cannot be read or covers nothing.
    static const Silhouette& Of(std::string_view file);

    // Width over height of the artwork.
    float Aspect() const { return static_cast<float>(m_width) / static_cast<float>(m_height); }
    // 0 … 1 at (x, y), fractions of the artwork's width and height from its top left corner;
    // 0 outside it.
    float CoverageAt(float x, float y) const;

private:
    Silhouette(int width, int height, std::vector<uint8_t> alpha)
        : m_width(width), m_height(height), m_alpha(std::move(alpha)) {}

    static Silhouette Load(std::string_view file);

    int m_width;
    int m_height;
    std::vector<uint8_t> m_alpha;
};

} // namespace Quillory::ContentMedia
