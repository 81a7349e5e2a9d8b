/*
 * Shows one category in a reusable cell and opens its levels on a press. SetCategory compares the
 * saved score with the required one and fills either the locked or the open side. It also keeps
 * the levels and the solved count, which the click handler later passes to the view given by
 * SetView.
 */
#include "Game/Levels/CategoryObject.h"

#include "Engine/Services/Localization/LocalizedString.h"
#include "Game/Levels/LevelOptionsView.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/Toast.h"

#include <algorithm>

namespace Halvane::Quillory {

namespace {
constexpr float k_toastSeconds = 3;
}

void CategoryObject::Awake() {
    if (m_parts.button)
        Listen(m_parts.button->Clicked, [this] {
            if (!m_view)
                return;
            // An open category without levels has a level file that cannot be read.
            if (!m_levels) {
                // A locked cell has no levels either, but its button is not interactable, so a
                // missing list here points to the level file.
                Toast::Show(Engine::LocalizedString("Levels", "cannotLoad").GetLocalizedString(),
                            k_toastSeconds, true);
                return;
            }
            m_view->OpenLevelsPanelAnim(m_levels, m_solvedCount);
        });
}

void CategoryObject::SetView(LevelOptionsView* view) {
    m_view = view;
}

void CategoryObject::SetCategory(const Category& category) {
    // Kept as a copy, so reordering the shared list does not change what this cell reports.
    m_category = category;
    m_parts.image->SetTexture(category.Texture());
    m_parts.categoryLocalize->SetString(Engine::LocalizedString("Categories", category.Id()));

    const AppSaveData& app = SaveSystem::LoadApp();
    const bool locked = app.Score < category.RequiredScore();
    m_parts.lockObj->SetActive(locked);
    m_parts.unlockObj->SetActive(!locked);
    // Off by default; the locked branch returns with it off, and only an open category turns it on
    // again below.
    m_parts.button->SetInteractable(false);
    if (locked) {
        // The cell may have shown an open category before, whose levels must not remain.
        m_levels = nullptr;
        m_solvedCount = 0;
        m_parts.requiredScoreLocalize->SetVariable("score", category.RequiredScore());
        m_parts.requiredScoreLocalize->RefreshString();
        return;
    }

    m_parts.recentlyObj->SetActive(category.Id() == app.LastCategoryPlayedId);
    m_parts.levelText->SetText("...");
    m_levels = QuestionManager::GetQuestions(app.TranslationCode, category.Id());
    const int count = m_levels ? int(m_levels->size()) : 0;
    // Keeps the saved count within the levels present: 25 solved of 20 gives 20, and an unreadable
    // list gives 0.
    m_solvedCount = std::clamp(
        SaveSystem::LoadGameProgress(app.TranslationCode, category.Id()).SolvedCount, 0, count);
    m_parts.button->SetInteractable(true);
    m_parts.levelText->SetText(
        m_levels ? std::to_string(m_solvedCount) + "/" + std::to_string(count)
                 : Engine::LocalizedString("Levels", "unavailable").GetLocalizedString());
}

void CategoryObject::AddUiTreeFields(Engine::UiTreeFields& node) const {
    // Before the first SetCategory there is nothing to report, so no field is added.
    if (!m_category)
        return;
    node.Set("category", m_category->Id());
    node.Set("locked", m_parts.lockObj && m_parts.lockObj->ActiveSelf());
}

} // namespace Halvane::Quillory
