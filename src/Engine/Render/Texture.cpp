#include "Engine/Render/Texture.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <atomic>

namespace Engine {

namespace {
std::atomic<std::uint64_t> s_nextId{1};
}

Texture::Texture(SDL_Surface* surface) : m_surface(surface), m_id(s_nextId++) {}

Texture::~Texture() {
    SDL_FreeSurface(m_surface);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface)
        return nullptr;
    SDL_Surface* converted = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!converted)
            return nullptr;
    }
    SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_BLEND);
    return std::shared_ptr<Texture>(new Texture(converted));
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    if (width <= 0 || height <= 0)
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return nullptr;
    SDL_FillRect(s, nullptr, 0);
    return FromSurface(s);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        Log::Warning(path + ": missing picture (" + IMG_GetError() + ")");
        return nullptr;
    }
    return FromSurface(s);
}

int Texture::Width() const {
    return m_surface->w;
}
int Texture::Height() const {
    return m_surface->h;
}
std::uint32_t* Texture::Pixels() {
    return static_cast<std::uint32_t*>(m_surface->pixels);
}
const std::uint32_t* Texture::Pixels() const {
    return static_cast<const std::uint32_t*>(m_surface->pixels);
}
int Texture::PitchInPixels() const {
    return m_surface->pitch / 4;
}

} // namespace Engine
