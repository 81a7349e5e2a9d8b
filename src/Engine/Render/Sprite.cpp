/*
 * Wraps a whole texture as a sprite of the same size, either directly or from a resource file, and
 * passes a missing texture on as a null sprite.
 */
#include "Engine/Render/Sprite.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, SpriteBorder border,
                                            std::string name) {
    if (!texture)
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    // The size is read before the pointer is moved away below.
    sprite->width = float(texture->Width());
    sprite->height = float(texture->Height());
    sprite->texture = std::move(texture);
    sprite->border = border;
    return sprite;
}

std::shared_ptr<Sprite> ResourceLoader<Sprite>::Load(ResourceFile file) {
    // Copied first, because file is moved into the texture loader.
    std::string name = file.name;
    return Sprite::FromTexture(ResourceLoader<Texture>::Load(std::move(file)), {}, std::move(name));
}

} // namespace Engine
