/*
 * Shows one catalogue entry and acts on a press according to the state it was last given.
 * SetBackground() supplies the entry and SetState() the look. A press does not change the cell's
 * own state: the manager's change event leads the list to set it.
 */
#include "Game/Backgrounds/BackgroundSelector.h"

#include "Game/Backgrounds/BackgroundManager.h"
#include "Game/Backgrounds/UnlockBackgroundPopup.h"

namespace Halvane::Quillory {

void BackgroundSelector::Awake() {
    m_button = GetComponent<Engine::Button>();
    if (m_button)
        Listen(m_button->Clicked, [this] { SelectBackground(); });
}

void BackgroundSelector::SetBackground(const Background& background) {
    // The cell keeps its own copy of the entry; the thumbnail is shared between copies, and asking
    // for it here may draw it.
    m_background = background;
    const auto& sprite = background.Sprite();
    if (m_parts.image)
        m_parts.image->SetSprite(sprite);
    // The height test keeps a zero out of the division below.
    if (m_parts.aspectRatioFitter && sprite && sprite->height > 0) {
        m_parts.aspectRatioFitter->aspectMode = Engine::AspectRatioFitter::Mode::EnvelopeParent;
        m_parts.aspectRatioFitter->aspectRatio = sprite->width / sprite->height;
    }
}

void BackgroundSelector::SetState(BackgroundState state) {
    m_state = state;
    if (m_parts.selectedObj)
        m_parts.selectedObj->SetActive(state == BackgroundState::Selected);
    if (m_parts.lockObj)
        m_parts.lockObj->SetActive(state == BackgroundState::Locked);
    if (m_parts.image)
        m_parts.image->color =
            state == BackgroundState::Locked ? k_lockedTint : Engine::Color::White();
}

void BackgroundSelector::SelectBackground() {
    if (!m_background)
        return;
    // Ownership is decided here, as the manager does not check it. A press on the selected cell
    // does nothing, so its scene is not built again.
    switch (m_state) {
    case BackgroundState::Unselected:
        if (auto* manager = BackgroundManager::Instance())
            manager->SetBackground(*m_background, true);
        break;
    case BackgroundState::Locked:
        if (auto* popup = UnlockBackgroundPopup::Instance())
            popup->Open(*m_background, {});
        break;
    case BackgroundState::Selected:
        break;
    }
}

} // namespace Halvane::Quillory
