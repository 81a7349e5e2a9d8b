#pragma once
// A decoded picture in memory: 8-bit RGBA pixels, rows from the top, no padding. Loaded from the
// resource store as PNG, JPEG or SVG (drawn at its own size); the drawing code makes textures
// from it. Also encodes to PNG and JPEG, for pictures the app writes.
#include "Engine/Services/ResourceLoader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Bitmap {
public:
    Bitmap(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    // The picture in the encoded bytes (the format is found from the content; typeHint, such as
    // "SVG", helps where the content alone does not tell); none when they do not decode.
    static std::shared_ptr<Bitmap> Decode(std::span<const std::uint8_t> encoded, std::string name,
                                          std::string_view typeHint = {});

    const std::string& Name() const { return m_name; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<std::uint8_t>& Pixels() const { return m_rgba; }
    // The pixel at (x, y) from the top left, as 0xRRGGBBAA.
    std::uint32_t PixelAt(int x, int y) const;

    std::optional<std::vector<std::uint8_t>> EncodePng() const;
    std::optional<std::vector<std::uint8_t>> EncodeJpeg(int quality) const;

private:
    std::string m_name;
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_rgba;
};

template <> struct ResourceLoader<Bitmap> {
    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<Bitmap> Load(ResourceFile file);
};

} // namespace Engine
