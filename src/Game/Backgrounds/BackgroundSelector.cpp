#include "Game/Backgrounds/BackgroundSelector.h"

#include "Game/Backgrounds/BackgroundManager.h"
#include "Game/Backgrounds/UnlockBackgroundPopup.h"

namespace Halvane::Quillory {

void BackgroundSelector::Awake() {
    button = GetComponent<Engine::Button>();
    if (button)
        Listen(button->Clicked, [this] { SelectBackgroud(); });
}

void BackgroundSelector::SetBackground(const Background& background) {
    m_background = background;
    const auto& sprite = background.Sprite();
    if (image)
        image->SetSprite(sprite);
    if (aspectRatioFitter && sprite && sprite->height > 0) {
        aspectRatioFitter->aspectMode = Engine::AspectRatioFitter::Mode::EnvelopeParent;
        aspectRatioFitter->aspectRatio = sprite->width / sprite->height;
    }
}

void BackgroundSelector::SetState(BackgroundState state) {
    m_state = state;
    if (selectedObj)
        selectedObj->SetActive(state == BackgroundState::Selected);
    if (lockObj)
        lockObj->SetActive(state == BackgroundState::Locked);
    if (image)
        image->color = state == BackgroundState::Locked ? k_lockedTint : Engine::Color::White();
}

void BackgroundSelector::SelectBackgroud() {
    if (!m_background)
        return;
    switch (m_state) {
    case BackgroundState::Unselected:
        if (auto* manager = BackgroundManager::Instance())
            manager->SetBackground(*m_background, true);
        break;
    case BackgroundState::Locked:
        if (auto* popup = UnlockBackgroundPopup::Instance()) {
            popup->SetBackground(*m_background);
            popup->Open({});
        }
        break;
    case BackgroundState::Selected:
        break;
    }
}

} // namespace Halvane::Quillory
