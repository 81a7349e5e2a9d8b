/*
 * Plays the click effect when its button is pressed or clicked, then ignores further triggers for
 * a short while. Press closes the m_allowPressing gate and starts a task that opens it again.
 */
#include "Game/Sound/PlaySoundOnButton.h"

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"
#include "Game/Sound/SoundManager.h"

namespace Halvane::Quillory {

namespace {
// The flag is held by reference, so the component that owns it must still exist when the wait
// ends.
Engine::Task AllowAgainLater(bool& allowPressing) {
    co_await Engine::WaitSeconds(0.2);
    allowPressing = true;
}
} // namespace

void PlaySoundOnButton::Awake() {
    m_button = GetComponent<Engine::Button>();
    if (!m_button)
        return;
    Listen(Trigger(), [this] { Press(); });
}

// Opens the gate afresh, whatever became of a wait begun before the component was disabled.
void PlaySoundOnButton::OnEnable() {
    m_allowPressing = true;
}

Engine::Event<>& PlaySoundOnButton::Trigger() const {
    return methodCall == MethodCall::OnDown ? m_button->Down : m_button->Clicked;
}

void PlaySoundOnButton::Press() {
    if (!m_allowPressing || !m_button->IsInteractable())
        return;
    if (auto* sound = SoundManager::Instance())
        sound->PlaySound(SoundId::ButtonClick, this);
    m_allowPressing = false;
    Engine::StartTask(this, AllowAgainLater(m_allowPressing));
}

} // namespace Halvane::Quillory
