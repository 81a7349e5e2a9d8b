#include "Game/Sharing/ShareGameButton.h"

#include "Engine/Core/Object.h"
#include "Game/Sharing/OutsideAction.h"
#include "Tessivar/Utils/SimpleTaskExecutor.h"

namespace Halvane::Quillory {

void ShareGameButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (!button)
        return;
    Listen(button->Clicked, [this] {
        if (!m_picture && logoTex)
            m_picture = logoTex();
        Tessivar::Utils::SimpleTaskExecutor::RunRoutine(
            OutsideAction::Share(m_picture, shareMessage.GetLocalizedString()));
    });
}

} // namespace Halvane::Quillory
