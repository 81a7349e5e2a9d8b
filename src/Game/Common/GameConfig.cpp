#include "Game/Common/GameConfig.h"

#include "Tessivar/Utils/JsonExtensions.h"

#include "Engine/Services/ResourceStore.h"

namespace Halvane::Quillory {

std::unique_ptr<GameConfig> GameConfig::_instance;

const GameConfig* GameConfig::Instance() {
    if (!_instance) {
        const auto text = Engine::ResourceStore::Instance().LoadText("GameConfig");
        GameConfig loaded;
        if (text && Tessivar::Utils::JsonExtensions::TryParseJson(*text, loaded))
            _instance = std::make_unique<GameConfig>(std::move(loaded));
    }
    return _instance.get();
}

const GameConfig& GameConfig::Current() {
    static const GameConfig defaults;
    const GameConfig* loaded = Instance();
    return loaded ? *loaded : defaults;
}

void GameConfig::Clear() {
    _instance.reset();
}

} // namespace Halvane::Quillory
