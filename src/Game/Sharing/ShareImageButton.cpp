/*
 * Turns a press of the button into a share routine for the picture the image holds at that moment.
 */
#include "Game/Sharing/ShareImageButton.h"

#include "Engine/Core/Object.h"
#include "Game/Sharing/OutsideAction.h"
#include "Tessivar/Utils/SimpleTaskExecutor.h"

namespace Halvane::Quillory {

void ShareImageButton::Awake() {
    m_button = GetComponent<Engine::Button>();
    if (!m_button)
        return;
    Listen(m_button->Clicked, [this] {
        // Looked up at each press, so a picture set after Awake is the one shared.
        if (!m_parts.image || !m_parts.image->GetTexture())
            return;
        Tessivar::Utils::SimpleTaskExecutor::RunRoutine(OutsideAction::Share(
            m_parts.image->GetTexture(), m_parts.shareMessage.GetLocalizedString()));
    });
}

} // namespace Halvane::Quillory
