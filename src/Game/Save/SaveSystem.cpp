#include "Game/Save/SaveSystem.h"

namespace Halvane::Quillory {

AppSaveData& SaveSystem::LoadApp() {
    if (!m_app) {
        auto stored = SaveIO::Load<AppSaveData>(k_appData);
        m_app = std::make_unique<AppSaveData>(stored ? std::move(*stored) : AppSaveData(k_appData));
    }
    return *m_app;
}

GameProgressSaveData SaveSystem::LoadGameProgress(const std::string& translationCode,
                                                  const std::string& categoryId) {
    const std::string key = GameProgressKey(translationCode, categoryId);
    auto stored = SaveIO::Load<GameProgressSaveData>(key);
    return stored ? std::move(*stored) : GameProgressSaveData(key, translationCode, categoryId);
}

std::string SaveSystem::GameProgressKey(const std::string& translationCode,
                                        const std::string& categoryId) {
    return std::string(k_gameProgress) + "+" + translationCode + "+" + categoryId;
}

void SaveSystem::UnloadApp() {
    m_app.reset();
}

} // namespace Halvane::Quillory
