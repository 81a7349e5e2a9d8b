#include "Game/Levels/CategoryObject.h"

#include "Game/Levels/LevelOptionsView.h"
#include "Game/Save/SaveSystem.h"

#include <algorithm>

namespace Halvane::Quillory {

void CategoryObject::Awake() {
    if (button)
        Listen(button->Clicked, [this] {
            if (m_view)
                m_view->OpenLevelsPanelAnim(m_levels, m_solvedCount);
        });
}

void CategoryObject::SetView(LevelOptionsView* view) {
    m_view = view;
}

void CategoryObject::SetCategory(const Category& category) {
    m_category = category;
    image->SetTexture(category.Texture());
    categoryLocalize->SetString(Engine::LocalizedString("Categories", category.Id()));

    const AppSaveData& app = SaveSystem::LoadApp();
    const bool locked = app.Score < category.RequiredScore();
    lockObj->SetActive(locked);
    unlockObj->SetActive(!locked);
    button->SetInteractable(false);
    if (locked) {
        m_levels = nullptr;
        m_solvedCount = 0;
        requiredScoreLocalize->SetVariable("score", category.RequiredScore());
        requiredScoreLocalize->RefreshString();
        return;
    }

    recentlyObj->SetActive(category.Id() == app.LastCategoryPlayedId);
    levelText->SetText("...");
    m_levels = QuestionManager::GetQuestions(app.TranslationCode, category.Id());
    const int count = m_levels ? int(m_levels->size()) : 0;
    m_solvedCount = std::clamp(
        SaveSystem::LoadGameProgress(app.TranslationCode, category.Id()).SolvedCount, 0, count);
    button->SetInteractable(true);
    levelText->SetText(std::to_string(m_solvedCount) + "/" + std::to_string(count));
}

void CategoryObject::AddUiTreeFields(Engine::UiTreeFields& node) const {
    if (!m_category)
        return;
    node.Set("category", m_category->Id());
    node.Set("locked", lockObj && lockObj->ActiveSelf());
}

} // namespace Halvane::Quillory
