#include "Game/Sharing/OpenURLButton.h"

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"
#include "Game/Sharing/OutsideAction.h"

namespace Halvane::Quillory {

void OpenURLButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (button)
        Listen(button->Clicked,
               [this] { Engine::StartTask(this, OutsideAction::OpenLink(urlAndroid)); });
}

} // namespace Halvane::Quillory
