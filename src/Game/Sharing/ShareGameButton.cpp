/*
 * Turns a press of the button into a share routine. The picture is made on the first press and
 * kept for later ones.
 */
#include "Game/Sharing/ShareGameButton.h"

#include "Engine/Core/Object.h"
#include "Game/Sharing/OutsideAction.h"
#include "Tessivar/Utils/SimpleTaskExecutor.h"

namespace Halvane::Quillory {

void ShareGameButton::Awake() {
    m_button = GetComponent<Engine::Button>();
    if (!m_button)
        return;
    Listen(m_button->Clicked, [this] {
        // A null result is not kept, so the next press asks again.
        if (!m_picture && m_parts.logoTex)
            m_picture = m_parts.logoTex();
        Tessivar::Utils::SimpleTaskExecutor::RunRoutine(
            OutsideAction::Share(m_picture, m_parts.shareMessage.GetLocalizedString()));
    });
}

} // namespace Halvane::Quillory
