#pragma once
// A region of a texture, optionally with nine-slice borders. Sizes are in texels; one texel is
// one canvas unit at a pixels-per-unit multiplier of 1.
#include "Engine/Render/Texture.h"

#include <memory>
#include <string>

namespace Engine {

// Border thicknesses of a nine-slice picture, in texels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsEmpty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    // Texel rectangle inside the texture, origin at the texture's top left.
    float x = 0, y = 0, width = 0, height = 0;
    SpriteBorder border;
    // Transparent texels around the shape on every side: drawn outside the image's rectangle,
    // so a soft edge or a shadow's blur straddles the rectangle's edge instead of shrinking it.
    float margin = 0;

    // The whole texture as one sprite; none for no texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture,
                                               SpriteBorder border = {}, std::string name = {});
};

// A picture of the resource store as one whole-texture sprite named after its file.
template <> struct ResourceLoader<Sprite> {
    static std::span<const std::string_view> Extensions() {
        return ResourceLoader<Texture>::Extensions();
    }
    static std::shared_ptr<Sprite> Load(ResourceFile file);
};

} // namespace Engine
