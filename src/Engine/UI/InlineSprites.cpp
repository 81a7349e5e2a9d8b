/*
 * Keeps one static table of sprites by name, shared by all callers.
 */
#include "Engine/UI/InlineSprites.h"

#include "Engine/Core/Log.h"

#include <set>

namespace Engine {

void InlineSprites::Register(const std::string& name, std::shared_ptr<Sprite> sprite) {
    s_sprites[name] = std::move(sprite);
}

std::shared_ptr<Sprite> InlineSprites::Find(const std::string& name) {
    if (auto it = s_sprites.find(name); it != s_sprites.end())
        return it->second;
    // Clear leaves this set alone, so a name already reported stays quiet afterwards.
    static std::set<std::string> warned;
    if (warned.insert(name).second)
        Log::Warning(name + ": missing inline sprite");
    return nullptr;
}

void InlineSprites::Clear() {
    s_sprites.clear();
}

} // namespace Engine
