/*
 * A click opens the link that the game config holds at that moment. The task goes to
 * SimpleTaskExecutor and is not started on this button.
 */
#include "Game/Buttons/RateGameButton.h"

#include "Engine/Core/Object.h"
#include "Game/App/OutsideAction.h"
#include "Game/Gameplace/GameConfig.h"
#include "Tessivar/Utils/SimpleTaskExecutor.h"

namespace Halvane::Quillory {

void RateGameButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (button)
        Listen(button->Clicked, [] {
            Tessivar::Utils::SimpleTaskExecutor::RunRoutine(
                OutsideAction::OpenLink(GameConfig::Current().GameUrlAndroid));
        });
}

} // namespace Halvane::Quillory
