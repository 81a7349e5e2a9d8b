#include "Game/Levels/QuestionManager.h"

#include "Game/Puzzle/LevelValidator.h"
#include "Tessivar/Utils/JsonExtensions.h"
#include "Tessivar/Utils/MyEncryption.h"

#include "Engine/Services/ResourceStore.h"

#include <algorithm>

namespace Halvane::Quillory {

std::optional<std::string> QuestionManager::currentTranslationCode;
std::map<std::string, QuestionManager::LevelList> QuestionManager::list;

QuestionManager::LevelList QuestionManager::GetQuestions(const std::string& translationCode,
                                                         const std::string& categoryId) {
    if (translationCode != currentTranslationCode) {
        currentTranslationCode = translationCode;
        list.clear();
    } else if (auto cached = list.find(categoryId); cached != list.end()) {
        return cached->second;
    }
    LevelList levels = Load(translationCode, categoryId);
    if (!levels)
        return nullptr;
    return list.try_emplace(categoryId, std::move(levels)).first->second;
}

QuestionManager::LevelList QuestionManager::Load(const std::string& translationCode,
                                                 const std::string& categoryId) {
    using Tessivar::Utils::MyEncryption;
    const auto sealed = Engine::ResourceStore::Instance().LoadBytes(
        "Questions/" + translationCode + "/" + categoryId + "_" + translationCode);
    if (!sealed)
        return nullptr;
    std::vector<std::uint8_t> json;
    if (!MyEncryption::DecryptBytes(*sealed, json))
        return nullptr;
    std::vector<LevelAsset> levels;
    if (!Tessivar::Utils::JsonExtensions::TryParseJson(MyEncryption::BytesToString(json), levels))
        return nullptr;
    std::erase_if(levels, [](const LevelAsset& level) { return !LevelValidator::Validate(level); });
    return std::make_shared<const std::vector<LevelAsset>>(std::move(levels));
}

void QuestionManager::Clear() {
    currentTranslationCode.reset();
    list.clear();
}

} // namespace Halvane::Quillory
