#pragma once
// The pictures that <sprite name="…"> tags in labels refer to, by name.
#include "Engine/Render/Sprite.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

class InlineSprites {
public:
    static void Register(const std::string& name, std::shared_ptr<Sprite> sprite);
    // None (with a warning, once per name) for an unknown name.
    static std::shared_ptr<Sprite> Find(const std::string& name);
    static void Clear();

private:
    static inline std::map<std::string, std::shared_ptr<Sprite>> s_sprites;
};

} // namespace Engine
