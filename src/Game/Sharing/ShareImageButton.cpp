#include "Game/Sharing/ShareImageButton.h"

#include "Engine/Core/Object.h"
#include "Game/Sharing/OutsideAction.h"
#include "Tessivar/Utils/SimpleTaskExecutor.h"

namespace Halvane::Quillory {

void ShareImageButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (!button)
        return;
    Listen(button->Clicked, [this] {
        if (!image || !image->GetTexture())
            return;
        Tessivar::Utils::SimpleTaskExecutor::RunRoutine(
            OutsideAction::Share(image->GetTexture(), shareMessage.GetLocalizedString()));
    });
}

} // namespace Halvane::Quillory
