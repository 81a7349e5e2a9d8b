#pragma once
// A picture kept in CPU memory. Backends upload it to their renderer on first use and again
// whenever its version changes, so one texture can be drawn by any backend and edited in place
// (the text atlas adds pieces to its pages this way). It is also the picture the resource store
// loads (.png, .jpg, .svg) and the one the app encodes when it writes pictures.
#include "Engine/Services/ResourceLoader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace Engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Takes ownership of the surface (converted to 32-bit ARGB); none for a null surface.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // A blank, fully transparent texture.
    static std::shared_ptr<Texture> Create(int width, int height);
    // The picture in the encoded bytes: PNG, JPEG, or SVG drawn at its own size. The format is
    // found from the content; the file's extension (".svg") helps where that alone does not tell.
    // None, with a warning naming the picture, when they do not decode.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> encoded,
                                           std::string_view name, std::string_view extension = {});
    // A picture file; none with a warning when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path);

    ~Texture();
    // A copy of the pixels in a texture of its own.
    std::shared_ptr<Texture> Duplicate() const;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const;
    int Height() const;
    // Pixels as 0xAARRGGBB words, rows top to bottom; call MarkChanged after writing.
    std::uint32_t* Pixels();
    const std::uint32_t* Pixels() const;
    int PitchInPixels() const;
    // The pixel at (x, y) from the top left, as 0xAARRGGBB.
    std::uint32_t PixelAt(int x, int y) const { return Pixels()[y * PitchInPixels() + x]; }
    SDL_Surface* Surface() const { return m_surface; }
    void MarkChanged() { ++m_version; }
    // Drawn from smaller copies where it is drawn at half its size or less (RenderBackend.h):
    // for pictures, not for textures edited in place, whose copies would be made again after
    // every edit.
    void SetMipmapped(bool mipmapped) { m_mipmapped = mipmapped; }
    bool IsMipmapped() const { return m_mipmapped; }
    std::uint64_t Version() const { return m_version; }
    std::uint64_t Id() const { return m_id; }

    std::optional<std::vector<std::uint8_t>> EncodePng() const;
    std::optional<std::vector<std::uint8_t>> EncodeJpeg(int quality) const;

private:
    explicit Texture(SDL_Surface* surface);
    SDL_Surface* m_surface;
    std::uint64_t m_version = 1;
    bool m_mipmapped = false;
    std::uint64_t m_id;
};

template <> struct ResourceLoader<Texture> {
    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<Texture> Load(ResourceFile file);
};

} // namespace Engine
