/*
 * Serves level lists from a static cache keyed by category, for one translation at a time. On a
 * miss, Load reads the sealed bytes, opens them, parses the JSON and removes invalid levels. Lists
 * are shared and immutable, so one already handed out outlives a cache reset.
 */
#include "Game/Levels/QuestionManager.h"

#include "Game/Puzzle/LevelValidator.h"
#include "Tessivar/Utils/JsonExtensions.h"
#include "Tessivar/Utils/MyEncryption.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/ResourceStore.h"

#include <algorithm>

namespace Halvane::Quillory {

std::optional<std::string> QuestionManager::m_translationCode;
std::map<std::string, QuestionManager::LevelList> QuestionManager::m_lists;

QuestionManager::LevelList QuestionManager::GetQuestions(const std::string& translationCode,
                                                         const std::string& categoryId) {
    // An unset code differs from every string, so the first call after Clear also takes this
    // branch, then goes on to Load.
    if (translationCode != m_translationCode) {
        m_translationCode = translationCode;
        m_lists.clear();
    } else if (auto cached = m_lists.find(categoryId); cached != m_lists.end()) {
        return cached->second;
    }
    LevelList levels = Load(translationCode, categoryId);
    if (!levels)
        return nullptr;
    return m_lists.try_emplace(categoryId, std::move(levels)).first->second;
}

QuestionManager::LevelList QuestionManager::Load(const std::string& translationCode,
                                                 const std::string& categoryId) {
    using Tessivar::Utils::MyEncryption;
    // For example, translation "en" and category "c1" give "Questions/en/c1_en".
    const std::string path =
        "Questions/" + translationCode + "/" + categoryId + "_" + translationCode;
    const auto sealed = Engine::ResourceStore::Instance().LoadBytes(path);
    if (!sealed)
        return nullptr;
    const auto opened = MyEncryption::OpenText(*sealed);
    if (!opened.text) {
        Engine::Log::Error(path + " cannot be read: " + opened.problem);
        return nullptr;
    }
    std::vector<LevelAsset> levels;
    if (!Tessivar::Utils::JsonExtensions::TryParseJson(*opened.text, levels))
        return nullptr;
    // Removal closes the gaps, so an index in the list may differ from the position in the file.
    // If no level passes, the result is an empty list, not null.
    std::erase_if(levels, [](const LevelAsset& level) { return !LevelValidator::Validate(level); });
    return std::make_shared<const std::vector<LevelAsset>>(std::move(levels));
}

void QuestionManager::Clear() {
    m_translationCode.reset();
    m_lists.clear();
}

} // namespace Halvane::Quillory
