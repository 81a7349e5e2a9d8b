/*
 * Picks a level from the saved progress and opens it in the puzzle view. CurrentLevel reads the
 * save and the level lists afresh at each click; the handler then stores the result as the view's
 * data before pushing that view.
 */
#include "Game/Buttons/PlayCurrentLevelButton.h"

#include "Engine/Core/Log.h"
#include "Game/Managers/CategoryManager.h"
#include "Game/Managers/QuestionManager.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Views/GameplaceView.h"
#include "Game/Views/ViewManager.h"

#include <algorithm>
#include <vector>

namespace Halvane::Quillory {

std::optional<LevelAsset> PlayCurrentLevelButton::CurrentLevel() {
    const AppSaveData& app = SaveSystem::LoadApp();
    std::vector<const Category*> open;
    for (const Category& category : CategoryManager::GetCategories())
        if (category.RequiredScore() <= app.Score)
            open.push_back(&category);
    // The category played last goes first; the others keep their order.
    std::ranges::stable_partition(
        open, [&](const Category* c) { return c->Id() == app.LastCategoryPlayedId; });
    // The fallback when no open category has an unsolved level: the first non-empty list in
    // visiting order.
    QuestionManager::LevelList first;
    for (const Category* category : open) {
        const auto levels = QuestionManager::GetQuestions(app.TranslationCode, category->Id());
        if (!levels || levels->empty())
            continue;
        if (!first)
            first = levels;
        // The solved count doubles as the index of the next level: with 3 of 10 solved, index 3 is
        // the fourth level. At 10 of 10, or with a negative count, the category is passed over.
        const int solved =
            SaveSystem::LoadGameProgress(app.TranslationCode, category->Id()).SolvedCount;
        if (solved >= 0 && solved < int(levels->size()))
            return (*levels)[std::size_t(solved)];
    }
    if (first)
        return first->back();
    return std::nullopt;
}

void PlayCurrentLevelButton::Awake() {
    m_button = GetComponent<Engine::Button>();
    if (m_button)
        Listen(m_button->Clicked, [this] {
            auto* manager = ViewManager::Instance();
            const auto level = CurrentLevel();
            if (!manager || !level) {
                Engine::Log::Error("No level to play in this translation", this);
                return;
            }
            manager->SetData<GameplaceView>(*level);
            manager->OpenWithPush<GameplaceView>();
        });
}

} // namespace Halvane::Quillory
