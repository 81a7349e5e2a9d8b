/*
 * A press opens the configured Android store page through OutsideAction.
 */
#include "Game/Sharing/RateGameButton.h"

#include "Engine/Core/Object.h"
#include "Game/Common/GameConfig.h"
#include "Game/Sharing/OutsideAction.h"
#include "Tessivar/Utils/SimpleTaskExecutor.h"

namespace Halvane::Quillory {

void RateGameButton::Awake() {
    m_button = GetComponent<Engine::Button>();
    if (m_button)
        Listen(m_button->Clicked, [] {
            // Run by the shared executor, not by this button, so the task does not depend on the
            // button's object while it waits.
            Tessivar::Utils::SimpleTaskExecutor::RunRoutine(
                OutsideAction::OpenLink(GameConfig::Current().GameUrlAndroid));
        });
}

} // namespace Halvane::Quillory
