/*
 * Renders into an SDL surface in memory through a software renderer, so a frame can be read back
 * as a pixel, a PNG or a texture. When the surface cannot be created, no renderer is attached and
 * the reads give clear, false or null.
 */
#include "Engine/Backends/HeadlessBackend.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>

namespace Engine {

HeadlessBackend::HeadlessBackend(int width, int height) {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                               SDL_PIXELFORMAT_ARGB8888);
    if (!m_surface) {
        Log::Error(std::string("headless surface: ") + SDL_GetError());
        return;
    }
    AttachRenderer(SDL_CreateSoftwareRenderer(m_surface));
}

HeadlessBackend::~HeadlessBackend() {
    // The renderer draws into m_surface, so it has to go first.
    DestroyRenderer();
    SDL_FreeSurface(m_surface);
}

Color HeadlessBackend::ReadPixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h)
        return Color::Clear();
    // y counts up from the bottom while rows are stored from the top: at height 1920, y 0 reads
    // row 1919.
    int row = m_surface->h - 1 - y;
    auto* pixels = static_cast<const Uint32*>(m_surface->pixels);
    // The pitch is in bytes and may include padding, hence pitch / 4 rather than the width.
    Uint32 p = pixels[row * (m_surface->pitch / 4) + x];
    return {((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f,
            ((p >> 24) & 0xFF) / 255.0f};
}

bool HeadlessBackend::SavePng(const std::string& path) const {
    if (!m_surface || IMG_SavePNG(m_surface, path.c_str()) != 0) {
        Log::Warning(path + ": cannot write the frame (" + IMG_GetError() + ")");
        return false;
    }
    return true;
}

std::shared_ptr<Texture> HeadlessBackend::CopyFrame() const {
    return m_surface ? Texture::FromSurface(SDL_DuplicateSurface(m_surface)) : nullptr;
}

} // namespace Engine
