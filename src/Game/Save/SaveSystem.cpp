/*
 * Hands out save records in two ways, the app record loaded once and then cached in s_app, a
 * progress record read from the store on each call, and both fall back to a blank record that is
 * not written until someone saves it.
 */
#include "Game/Save/SaveSystem.h"

namespace Halvane::Quillory {

AppSaveData& SaveSystem::LoadApp() {
    if (!s_app) {
        auto stored = SaveIO::Load<AppSaveData>(k_appData);
        s_app = std::make_unique<AppSaveData>(stored ? std::move(*stored) : AppSaveData(k_appData));
    }
    return *s_app;
}

GameProgressSaveData SaveSystem::LoadGameProgress(const std::string& translationCode,
                                                  const std::string& categoryId) {
    const std::string key = GameProgressKey(translationCode, categoryId);
    auto stored = SaveIO::Load<GameProgressSaveData>(key);
    if (!stored)
        return GameProgressSaveData(key, translationCode, categoryId);
    // The entry is found by its key, so the key is the record's identity.
    stored->TranslationCode = translationCode;
    stored->CategoryId = categoryId;
    return std::move(*stored);
}

std::string SaveSystem::GameProgressKey(const std::string& translationCode,
                                        const std::string& categoryId) {
    // For example, "en" and "animals" give "game_progress+en+animals".
    return std::string(k_gameProgress) + "+" + translationCode + "+" + categoryId;
}

// References obtained from LoadApp dangle after this, so callers must fetch the record again.
void SaveSystem::UnloadApp() {
    s_app.reset();
}

} // namespace Halvane::Quillory
