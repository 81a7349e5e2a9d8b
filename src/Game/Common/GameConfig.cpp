/*
 * Loads the tuning record on first use and keeps it, falling back to built-in defaults.
 */
#include "Game/Common/GameConfig.h"

#include "Tessivar/Utils/JsonExtensions.h"

#include "Engine/Services/ResourceStore.h"

namespace Halvane::Quillory {

std::unique_ptr<GameConfig> GameConfig::s_instance;

const GameConfig* GameConfig::Instance() {
    if (!s_instance) {
        const auto text = Engine::ResourceStore::Instance().LoadText("GameConfig");
        // Parsed into a local first, so a failed parse leaves s_instance empty and the next access
        // tries again.
        GameConfig loaded;
        if (text && Tessivar::Utils::JsonExtensions::TryParseJson(*text, loaded))
            s_instance = std::make_unique<GameConfig>(std::move(loaded));
    }
    return s_instance.get();
}

const GameConfig& GameConfig::Current() {
    static const GameConfig defaults;
    const GameConfig* loaded = Instance();
    return loaded ? *loaded : defaults;
}

// References taken from the loaded record end here, so callers should not keep what Current
// returned.
void GameConfig::Clear() {
    s_instance.reset();
}

} // namespace Halvane::Quillory
