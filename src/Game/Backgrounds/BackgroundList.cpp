/*
 * Builds one cell per catalogue entry and mirrors the save record in the cells' states. Awake()
 * fills the list, sets the states once, then leaves later updates to OnBackgroundChanged.
 * Reorder() reads those states, so they must be current before it runs; UpdateStates() itself
 * moves no cell.
 */
#include "Game/Backgrounds/BackgroundList.h"

#include "Engine/Core/Object.h"
#include "Game/Backgrounds/BackgroundManager.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/EventDispatcher.h"

namespace Halvane::Quillory {

void BackgroundList::Awake() {
    if (!m_parts.content || !m_parts.backgroundObjectPrefab)
        return;
    m_parts.content->GetObject()->DestroyChildren();
    if (auto* manager = BackgroundManager::Instance())
        for (const Background& entry : manager->GetBackgrounds()) {
            BackgroundSelector* cell = m_parts.backgroundObjectPrefab(m_parts.content->GetObject());
            if (!cell)
                continue;
            cell->SetBackground(entry);
            cell->GetObject()->SetActive(true);
            m_objects.emplace_back(cell);
        }
    UpdateStates();
    m_backgroundChanged = EventDispatcher::Subscribe(EventID::OnBackgroundChanged,
                                                     {this, &BackgroundList::UpdateStates});
}

void BackgroundList::UpdateStates(const std::any&) {
    const AppSaveData& app = SaveSystem::LoadApp();
    for (auto& cell : m_objects) {
        if (!cell || !cell->GetBackground())
            continue;
        const std::string& id = cell->GetBackground()->Id();
        // The selected test comes first because a selected id is normally in the owned set as
        // well.
        cell->SetState(id == app.SelectedBackgroundId             ? BackgroundState::Selected
                       : app.OwnedBackgroundIds.Items().count(id) ? BackgroundState::Unselected
                                                                  : BackgroundState::Locked);
    }
}

// Each owned cell jumps to the front in turn, which reverses their order; the selected one jumps
// last. With A selected, C owned, B and D locked, A B C D becomes C A B D, then A C B D.
void BackgroundList::Reorder() {
    BackgroundSelector* selected = nullptr;
    for (auto& cell : m_objects) {
        if (!cell)
            continue;
        if (cell->State() != BackgroundState::Locked)
            cell->GetObject()->SetAsFirstSibling();
        if (cell->State() == BackgroundState::Selected)
            selected = cell.Get();
    }
    if (selected)
        selected->GetObject()->SetAsFirstSibling();
}

} // namespace Halvane::Quillory
