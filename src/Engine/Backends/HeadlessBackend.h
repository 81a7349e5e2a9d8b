#pragma once
// Draws into memory with SDL's software renderer: no display needed. Any frame can be read back
// pixel by pixel or written to a PNG file.
#include "Engine/Backends/RenderBackend.h"
#include "Engine/Math/Color.h"
#include "Engine/Render/Texture.h"

#include <memory>

#include <string>

struct SDL_Surface;

namespace Engine {

class HeadlessBackend : public RenderBackend {
public:
    HeadlessBackend(int width, int height);
    ~HeadlessBackend() override;

    // The pixel at (x, y) of the last frame, y up as in world coordinates; clear outside.
    Color ReadPixel(int x, int y) const;
    // Writes the last frame; false (with a warning) when the file cannot be written.
    bool SavePng(const std::string& path) const;
    // A copy of the last frame as a texture (rows top to bottom); none without a surface.
    std::shared_ptr<Texture> CopyFrame() const;

private:
    SDL_Surface* m_surface = nullptr;
};

} // namespace Engine
