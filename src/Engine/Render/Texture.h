#pragma once
// A picture kept in CPU memory. Backends upload it to their renderer on first use and again
// whenever its version changes, so one texture can be drawn by any backend and edited in place
// (the text atlas adds pieces to its pages this way).
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace Engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Takes ownership of the surface (converted to 32-bit ARGB); none for a null surface.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // A blank, fully transparent texture.
    static std::shared_ptr<Texture> Create(int width, int height);
    // A picture file (PNG, JPEG, SVG); none with a warning when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const;
    int Height() const;
    // Pixels as 0xAARRGGBB words, rows top to bottom; call MarkChanged after writing.
    std::uint32_t* Pixels();
    const std::uint32_t* Pixels() const;
    int PitchInPixels() const;
    SDL_Surface* Surface() const { return m_surface; }
    void MarkChanged() { ++m_version; }
    std::uint64_t Version() const { return m_version; }
    std::uint64_t Id() const { return m_id; }

private:
    explicit Texture(SDL_Surface* surface);
    SDL_Surface* m_surface;
    std::uint64_t m_version = 1;
    std::uint64_t m_id;
};

} // namespace Engine
